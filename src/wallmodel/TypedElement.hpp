#pragma once

#include "api/Element.hpp"

/// Loads the element's record. Throws std::logic_error when it has another type or cannot be read.
void TypedElement(API_Element& element, ElementType expected, const API_Guid& guid);

/// Throws a std::logic_error that names both types as the host does.
[[noreturn]] void ThrowWrongElementType(ElementType expected, ElementType actual);
