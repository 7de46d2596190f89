/*
 * Changes existing tiles so that they follow their wall or slab. ReadLinkedTiles turns links into
 * tile records, and EditEachTile opens a TileEdit for each, lets the caller's function change it
 * and commits it. The setters only collect values, so nothing reaches the host before Commit. One
 * WallSides can serve all tiles of a wall and spares describing a side twice.
 */
#include "operation/TileEdit.hpp"

#include <algorithm>

std::vector<LinkedTile> ReadLinkedTiles(const GS::Array<ElementLink>& links)
{
    std::vector<LinkedTile> tiles;
    for (const ElementLink& link : links) {
        const auto element = ReadElement(link.target);
        if (element && element->header.type == ElementType::Object)
            tiles.push_back({*element, link.flags});
    }
    return tiles;
}

const WallSide* WallSides::Side(int side)
{
    if (!lines)
        return nullptr;
    std::optional<WallSide>& described = sides.at(side);
    // The argument is true when line A lies on the same hand as the wanted side. With A on the
    // left and a right side wanted, it is false.
    if (!described)
        described = DescribeWallSide(wall, lines->Pick(lines->IsALeft() == IsLeftSide(wall.wall, side)));
    return &*described;
}

bool TileEdit::IsStale(WallSides& sides) const
{
    const Ring vertices = memo ? ReadCoordsVertices(memo.Get()) : Ring();
    // An empty ring also stands for an unreadable memo, so the memo is used here only after it was
    // read.
    const WallSide* side = vertices.empty() ? nullptr : sides.Side(ReadTileSide(memo.Get().parameters));
    return side != nullptr && !side->faces.empty() &&
           std::none_of(side->faces.begin(), side->faces.end(),
                        [&](const TileFace& face) { return face.HasVertices(vertices); });
}

const WallSide* TileEdit::FollowWall(WallSides& sides)
{
    SetStory(sides.Wall().header.story);
    SetLevel(sides.Wall().wall.bottomOffset);
    const WallSide* side = sides.Side(ReadTileSide(memo.Get().parameters));
    if (side != nullptr) {
        SetPlace(side->origin, side->angle);
        side->WriteParameters(memo.Get().parameters);
    }
    return side;
}

void TileEdit::FollowSlab(const SlabFace& face)
{
    // Story and level are not touched here; a caller that needs them changed sets them itself.
    SetPlace(face.origin, face.angle);
    SetOutline(face.polygon);
}

void TileEdit::SetOutline(const TilePolygon& polygon)
{
    polygon.WriteCoordsParameter(memo.Get());
}

void TileEdit::SetStory(std::int16_t story)
{
    // A value and its mask flag are set together, since Commit hands both to the host.
    tile.header.story = story;
    mask.story = true;
}

void TileEdit::SetLevel(double level)
{
    tile.object.level = level;
    mask.level = true;
}

void TileEdit::SetPlace(const API_Coord& position, double angle)
{
    tile.object.position = position;
    tile.object.angle = angle;
    mask.position = true;
    mask.angle = true;
}

void TileEdit::Commit() const
{
    HostApi_Element_Change(tile, mask, memo.Get(), kMemoParameters, true);
}

void EditEachTile(const std::vector<LinkedTile>& tiles, const std::function<void(TileEdit&)>& change)
{
    for (const LinkedTile& tile : tiles) {
        TileEdit edit(tile.record);
        if (!edit)
            continue;
        change(edit);
        edit.Commit();
    }
}
