/*
 * Finds a tile's library part by its identifier and makes it the object tool's default, from which
 * new tiles are then copied.
 */
#include "operation/TileParts.hpp"

#include "host/Owners.hpp"

API_LibPartRecord LibPartNamed(std::string_view identifier)
{
    API_LibPartRecord part;
    // Leaves the last character of the cleared record as terminator; a longer identifier would be
    // cut.
    identifier.copy(part.identifier.data(), part.identifier.size() - 1);
    return part;
}

GSErrCode SearchLibPart(API_LibPartRecord& part)
{
    const GSErrCode result = HostApi_LibPart_Search(&part, false, false);
    delete part.location;
    part.location = nullptr;
    return result;
}

void SetTileLibPartAsObjectDefault(UInt32 libraryIndex)
{
    API_Element element{.header = {.type = ElementType::Object}};
    if (HostApi_Element_GetDefaults(&element, nullptr) != NoError)
        return;

    ParameterList parameters;
    Int32 count = 0;
    HostApi_LibPart_GetParams(libraryIndex, &element.object.sizeA, &element.object.sizeB, &count, &parameters.handle);
    element.object.libraryIndex = libraryIndex;
    // The mask limits the change to the sizes and the library index, so other defaults read above
    // are not written back.
    HostApi_Element_ChangeDefaults(element, {.parameters = parameters.handle},
                                   {.sizeA = true, .sizeB = true, .libraryIndex = true});
}
