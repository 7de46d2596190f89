/*
 * Creates tile objects and links them with the wall or slab they cover. The entry function rereads
 * the base element, and a helper for its type fills position, angle and level into its own copy of
 * the template. Both helpers end in CreateLinkedTileObject, which writes the outline, creates the
 * object and links it. The parameter list is shared throughout, so values must be written before
 * the object that needs them is created.
 */
#include "operation/TileObjects.hpp"

#include "host/Owners.hpp"
#include "operation/SlabFace.hpp"
#include "operation/WallSide.hpp"

namespace {

constexpr UInt32 kParameterScriptFlags = 0x10000000;

void PlaceWallTiles(const API_Element& wall, API_Element tile, GSHandle parameters, const API_Sector& sideLine,
                    ElementLinkFlag flag)
{
    const WallSide side = DescribeWallSide(wall, sideLine);
    side.WriteParameters(parameters);
    tile.object.position = side.origin;
    tile.object.angle = side.angle;
    tile.object.level = wall.wall.bottomOffset;
    tile.object.mirrored = false;
    // The side's parameters are written once, before the loop, and each pass replaces just the
    // outline in the same list.
    for (const TileFace& face : side.faces)
        CreateLinkedTileObject(wall.header.guid, wall.header.story, tile, parameters, face, flag);
}

void PlaceSlabTile(const API_Element& slab, API_Element tile, GSHandle parameters)
{
    const auto face = ReadSlabFace(slab.header.guid, kMemoPolygon);
    if (!face)
        return;
    tile.object.position = face->origin;
    tile.object.angle = face->angle;
    tile.object.level = SlabLevel(slab.slab);
    CreateLinkedTileObject(slab.header.guid, slab.header.story, tile, parameters, face->polygon, LinkSlabTile);
}

} // namespace

void PlaceTilesOnElementSide(API_Guid base, const API_Element& tileTemplate, GSHandle parameters,
                             const API_Sector& sideLine, int sideNumber)
{
    // Asked before placing, because the new tiles add links themselves. The observer is attached
    // only to a base that had none.
    const bool hadLinks = HasAnyLink(base);
    const auto element = ReadElement(base);
    if (!element)
        return;

    if (element->header.type == ElementType::Wall)
        PlaceWallTiles(*element, tileTemplate, parameters, sideLine,
                       sideNumber == 1 ? LinkWallTileSide1 : LinkWallTileSide0);
    else if (element->header.type == ElementType::Slab)
        PlaceSlabTile(*element, tileTemplate, parameters);

    if (!hadLinks)
        HostApi_Element_AttachObserver(base, 0);
}

void CreateLinkedTileObject(API_Guid base, std::int16_t story, const API_Element& tileTemplate, GSHandle parameters,
                            const TilePolygon& polygon, ElementLinkFlag flag)
{
    // The memo only borrows the list, so there is nothing to dispose of.
    const API_ElementMemo memo{.parameters = parameters};
    polygon.WriteCoordsParameter(memo);

    API_Element tile = tileTemplate;
    tile.header.story = story;
    if (flag == LinkSlabTile)
        tile.header.drawnAsFloor = true;
    // The links below need the GUID of the created object, so a refused tile is skipped without
    // links. The remaining faces of a wall are still tried.
    if (HostApi_Element_Create(&tile, memo) != NoError)
        return;

    HostApi_Element_Link(base, tile.header.guid, flag);
    HostApi_Element_Link(tile.header.guid, base, LinkTileToBase);
    HostApi_Goodies_RunParamScript(tile.header, kParameterScriptFlags);
}
