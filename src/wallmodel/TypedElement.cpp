/*
 * Loads an element's record for the caller and turns an unexpected type into an exception that
 * names both types.
 */
#include "wallmodel/TypedElement.hpp"

#include "host/Owners.hpp"

#include <stdexcept>
#include <string>

void TypedElement(API_Element& element, ElementType expected, const API_Guid& guid)
{
    element = ReadElement(guid).value_or(API_Element{});
    // The caller's record is already overwritten here, even when this throws.
    if (element.header.type != expected)
        ThrowWrongElementType(expected, element.header.type);
}

void ThrowWrongElementType(ElementType expected, ElementType actual)
{
    const std::string actualName = HostApi_Goodies_GetElemTypeName(actual).ToCStr();
    const std::string expectedName = HostApi_Goodies_GetElemTypeName(expected).ToCStr();
    throw std::logic_error("Tried to create " + expectedName + "from : " + actualName);
}
