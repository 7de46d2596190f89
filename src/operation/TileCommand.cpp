/*
 * Runs the tiling command in stages. The selection becomes a list of GUIDs, then each readable
 * element becomes a Base, and the first element of a type loads the template for that type. Next
 * the walls are checked and their sides picked, and only the last loop creates tiles. A failure in
 * an earlier stage therefore returns before anything is placed, though the object tool's default
 * may already have changed.
 */
#include "operation/TileCommand.hpp"

#include "host/Messages.hpp"
#include "host/Owners.hpp"
#include "operation/SidePick.hpp"
#include "operation/TileObjects.hpp"
#include "operation/TileParts.hpp"
#include "operation/WallChecks.hpp"

#include <map>
#include <vector>

namespace {

constexpr API_ToolItem kObjectTool{ElementType::Object, GS::FourCC("SYMB")};

/// What all tiles of one element type are copied from.
struct TileTemplate {
    API_Element record;
    ParameterList parameters;
};

struct Base {
    API_Element element;
    PickedSide side;
};

/// Makes the tile part for the type the object tool's default and reads that default. False ends the command.
bool LoadTileTemplate(ElementType type, TileTemplate& tile)
{
    API_LibPartRecord part = LibPartNamed(type == ElementType::Wall ? kWallTileIdentifier : kSlabTileIdentifier);
    if (SearchLibPart(part) != NoError) {
        ShowMessage(Message::LibraryNotFound);
        return false;
    }
    SetTileLibPartAsObjectDefault(part.index);
    if (HostApi_Interface_SetToolboxItem(kObjectTool, nullptr) != NoError)
        return false;

    tile.record.header = {.type = kObjectTool.type, .variation = kObjectTool.variation};
    API_ElementMemo memo;
    const GSErrCode result = HostApi_Element_GetDefaults(&tile.record, &memo);
    // Stored before the result is checked, so the handle is held by the template on the failing
    // return too.
    tile.parameters.handle = memo.parameters;
    // SetTileLibPartAsObjectDefault returns no result. Comparing the index is what reveals that
    // the default did not become the tile part.
    if (result != NoError || tile.record.object.libraryIndex != part.index) {
        ShowMessage(Message::NotATile);
        return false;
    }
    return true;
}

/// False ends the command.
bool PickSides(std::vector<Base>& bases)
{
    for (Base& base : bases) {
        // A slab keeps its empty side, because placing a slab tile does not use it.
        if (base.element.header.type != ElementType::Wall)
            continue;
        if (!AcceptWallShape(base.element.wall))
            return false;
        const auto side = PickWallSide(base.element);
        if (!side)
            return false;
        base.side = *side;
    }
    return true;
}

} // namespace

void TileCurrentSelection()
{
    GS::Array<API_Neig> items;
    if (ReadSelection(items) != NoError || items.empty()) {
        ShowMessage(Message::NothingSelected);
        return;
    }

    GS::Array<API_Guid> guids;
    for (const API_Neig& item : items) {
        ElementType type = ElementType::None;
        HostApi_Goodies_ElemTypeOfNeig(item, &type);
        guids.push_back(GetSelectedElementGuid(item, type));
        // One element that cannot be tiled stops the whole command, even if the others are fine.
        if (guids.back() == API_Guid{})
            return;
    }
    TileSelectedElements(guids);
    HostApi_View_Redraw();
}

API_Guid GetSelectedElementGuid(const API_Neig& item, ElementType type)
{
    if (type != ElementType::Wall && type != ElementType::Slab && type != ElementType::Roof) {
        ShowMessage(Message::UnsupportedElement);
        return {};
    }
    const auto element = ReadElement(item.guid);
    if (element && (element->header.type == ElementType::Wall || element->header.type == ElementType::Slab))
        return item.guid;
    return {};
}

void TileSelectedElements(const GS::Array<API_Guid>& guids)
{
    std::vector<Base> bases;
    std::map<ElementType, TileTemplate> templates;
    for (const API_Guid& guid : guids) {
        const auto element = ReadElement(guid);
        if (!element)
            continue;
        const ElementType type = element->header.type;
        // Five walls and two slabs load two templates. The entry is inserted before it is filled,
        // which does no harm because a failed load leaves the function and drops the map.
        if (!templates.contains(type) && !LoadTileTemplate(type, templates[type]))
            return;
        bases.push_back({*element, {}});
    }

    if (!PickSides(bases))
        return;

    for (const Base& base : bases) {
        const TileTemplate& tile = templates.at(base.element.header.type);
        // Tiles of one type share this parameter list, and each placement writes its own values
        // into it before creating objects.
        PlaceTilesOnElementSide(base.element.header.guid, tile.record, tile.parameters.handle, base.side.line,
                                base.side.number);
    }
}
