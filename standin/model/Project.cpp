/*
 * Holds what the project contains: drawn elements and placed objects in separate maps, both keyed
 * by GUIDs from one counter. Walls are also passed to the walls member, and openings are indexed
 * by the wall that owns them. Add and Change keep these side tables in step with drawn, and Remove
 * clears the element's own entries. Record builds the API's view of an element on demand, and
 * Solid combines a wall with its openings and story level.
 */
#include "model/Project.hpp"

#include <algorithm>

namespace standin {
namespace {

constexpr std::uint64_t kGuidPrefix = 0x57A2D12000004000;

// The overloads share one signature so that std::visit can call them alike. They leave the
// header's GUID unset, and Record fills it in.
API_Element RecordOf(const Wall& wall, const Project& /*project*/)
{
    return {.header = {.type = ElementType::Wall, .story = static_cast<std::int16_t>(wall.story)},
            .wall = {.begin = wall.begin,
                     .end = wall.end,
                     .thickness = wall.thickness,
                     .side1Distance = wall.side1Distance,
                     .height = wall.height,
                     .bottomOffset = wall.bottom,
                     .slant = wall.slant,
                     .arcAngle = wall.arc,
                     .flipped = wall.flipped}};
}

API_Element RecordOf(const Opening& opening, const Project& project)
{
    // An opening has no story of its own and reports its wall's. Removing a wall does not remove
    // its openings, so the owner may be gone; the story is then 0.
    const Wall* owner = project.Find<Wall>(opening.wall);
    const int story = owner != nullptr ? owner->story : 0;
    return {.header = {.type = ElementType::Opening, .story = static_cast<std::int16_t>(story)},
            .opening = {opening.wall}};
}

API_Element RecordOf(const Slab& slab, const Project& /*project*/)
{
    return {.header = {.type = ElementType::Slab, .story = static_cast<std::int16_t>(slab.story)},
            .slab = {slab.level, slab.offset}};
}

API_Element RecordOf(const Roof& /*roof*/, const Project& /*project*/)
{
    return {.header = {.type = ElementType::Roof}};
}

} // namespace

API_Guid Project::Add(const Drawn& element)
{
    const API_Guid guid = NextGuid();
    Change(guid, element);
    return guid;
}

API_Guid Project::Add(Object object)
{
    const API_Guid guid = NextGuid();
    object.header.guid = guid;
    // The number comes from a counter and not from the map's size, so a removal never frees one
    // for reuse.
    object.serial = ++objectCount;
    objects.emplace(guid, std::move(object));
    return guid;
}

void Project::Change(const API_Guid& guid, const Drawn& element)
{
    // Must come before drawn is overwritten, because the old owner is read from there. An opening
    // that moves from wall A to wall B leaves A's set here and joins B's below.
    DetachFromOwner(guid);
    drawn.insert_or_assign(guid, element);
    if (const auto* wall = std::get_if<Wall>(&element))
        walls.Set(guid, *wall);
    if (const auto* opening = std::get_if<Opening>(&element))
        openings[opening->wall].insert(guid);
}

void Project::Remove(const API_Guid& guid)
{
    // This and the wall check both look the element up in drawn, so they have to run before it is
    // erased.
    DetachFromOwner(guid);
    if (Find<Wall>(guid) != nullptr)
        walls.Remove(guid);
    // A GUID is in one of the two maps at most, and erasing an absent key does nothing.
    drawn.erase(guid);
    objects.erase(guid);
}

bool Project::Exists(const API_Guid& guid) const
{
    return drawn.contains(guid) || objects.contains(guid);
}

const Drawn* Project::FindDrawn(const API_Guid& guid) const
{
    const auto found = drawn.find(guid);
    return found != drawn.end() ? &found->second : nullptr;
}

const Object* Project::FindObject(const API_Guid& guid) const
{
    const auto found = objects.find(guid);
    return found != objects.end() ? &found->second : nullptr;
}

Object* Project::FindObject(const API_Guid& guid)
{
    const auto found = objects.find(guid);
    return found != objects.end() ? &found->second : nullptr;
}

std::optional<API_Element> Project::Record(const API_Guid& guid) const
{
    // An object carries its own header, with the GUID set when it was added, so it needs no
    // RecordOf.
    if (const Object* object = FindObject(guid))
        return API_Element{.header = object->header, .object = object->fields};
    const Drawn* element = FindDrawn(guid);
    if (element == nullptr)
        return std::nullopt;
    API_Element record = std::visit([this](const auto& kind) { return RecordOf(kind, *this); }, *element);
    record.header.guid = guid;
    return record;
}

std::vector<const Object*> Project::Objects() const
{
    std::vector<const Object*> list;
    list.reserve(objects.size());
    for (const auto& [guid, object] : objects)
        list.push_back(&object);
    // Creation order, whatever order the map iterates in.
    std::sort(list.begin(), list.end(), [](const Object* a, const Object* b) { return a->serial < b->serial; });
    return list;
}

std::vector<API_Guid> Project::OpeningsOf(const API_Guid& wall) const
{
    const auto found = openings.find(wall);
    if (found == openings.end())
        return {};
    return {found->second.begin(), found->second.end()};
}

// The GUID must be that of a drawn wall: at() throws for an unknown one, and std::get for another
// kind of element.
std::vector<Body> Project::Solid(const API_Guid& wall) const
{
    std::vector<Opening> holes;
    for (const API_Guid& opening : OpeningsOf(wall))
        holes.push_back(std::get<Opening>(drawn.at(opening)));
    // A story without a level counts as level 0.
    return walls.Solid(wall, holes, StoryLevel(std::get<Wall>(drawn.at(wall)).story).value_or(0));
}

std::optional<double> Project::StoryLevel(int story) const
{
    // The 64-bit subtraction cannot overflow. With first -1 and three levels, story 0 has index 1,
    // and story 2 has index 3, which is past the end and gives nothing.
    const std::int64_t index = std::int64_t{story} - stories.first;
    if (index < 0 || index >= std::ssize(stories.levels))
        return std::nullopt;
    return stories.levels[static_cast<std::size_t>(index)];
}

// Counting makes every run alike, and sorts GUIDs in creation order.
API_Guid Project::NextGuid()
{
    return {kGuidPrefix, ++guidCount};
}

void Project::DetachFromOwner(const API_Guid& guid)
{
    const auto* opening = Find<Opening>(guid);
    if (opening == nullptr)
        return;
    // The set must exist, because Change enters each opening under its wall.
    std::set<API_Guid>& siblings = openings.at(opening->wall);
    siblings.erase(guid);
    // Empty sets are dropped, so the map holds only walls that have openings.
    if (siblings.empty())
        openings.erase(opening->wall);
}

} // namespace standin
