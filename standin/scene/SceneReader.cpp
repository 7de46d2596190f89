/*
 * Turns JSON text into a scene and refuses whatever does not fit. The stories are read first,
 * because walls and slabs are checked against them. One StepReader then takes the steps in order
 * and keeps the elements as they stand after each step, so a later step can only name what exists
 * by then. For "add" and "change", an ElementReader lays the given fields over a blank or the
 * current element and checks the result. Each object ends with Finish, which refuses leftover
 * keys.
 */
#include "scene/SceneReader.hpp"

#include "scene/Json.hpp"
#include "walls/PlacedWall.hpp"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace standin {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kMinInteger = std::numeric_limits<int>::min();
constexpr int kMaxInteger = std::numeric_limits<int>::max();
// The host keeps story indices and window sizes in 16 bits.
constexpr int kMaxShort = std::numeric_limits<std::int16_t>::max();
// The range of "answer" in a menu step, counted from 1.
constexpr int kMaxAlertButtons = 3;
constexpr std::size_t kMinRingPoints = 3;
// As the upper limit of a tuple, this means that there is none.
constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// "tile-12" is a tile id, while "tile-" and "tile-x" are ordinary names that an element may have.
bool IsTileId(std::string_view id)
{
    return id.starts_with(kTileIdPrefix) && id.size() > kTileIdPrefix.size() &&
           id.find_first_not_of("0123456789", kTileIdPrefix.size()) == std::string_view::npos;
}

std::string ReadName(const Field& field)
{
    std::string name = field.Text();
    if (name.empty())
        field.Refuse("must not be empty");
    return name;
}

API_Coord ReadPoint(const Field& field)
{
    const std::vector<Field> items = field.Tuple(2, 2, "[x, y]");
    return {items[0].Number(), items[1].Number()};
}

// A single number applies to both entries: 1.5 reads as 1.5 and 1.5.
std::array<double, 2> ReadSlant(const Field& field)
{
    if (field.IsNumber())
        return {field.Number(), field.Number()};
    const std::vector<Field> items = field.Tuple(2, 2, "one angle or a list of two");
    return {items[0].Number(), items[1].Number()};
}

SlabPoint ReadSlabPoint(const Field& field)
{
    const std::vector<Field> items = field.Tuple(2, 3, "[x, y] or [x, y, arc angle]");
    const SlabPoint point{items[0].Number(), items[1].Number(), items.size() > 2 ? items[2].Number() : 0};
    // Without a third item the arc is 0 and passes, so items[2] is only touched when it exists.
    if (std::abs(point.arc) >= kFullTurn)
        items[2].Refuse("an arc must be less than a full turn");
    return point;
}

std::vector<std::vector<SlabPoint>> ReadRings(const Field& field)
{
    std::vector<std::vector<SlabPoint>> rings;
    for (const Field& ring : field.Tuple(1, kAnyCount, "a list of the outline and its holes")) {
        rings.emplace_back();
        for (const Field& point : ring.Tuple(kMinRingPoints, kAnyCount, "a ring of at least three points"))
            rings.back().push_back(ReadSlabPoint(point));
    }
    return rings;
}

Stories ReadStories(const Field& field)
{
    Fields fields(field);
    Stories stories;
    if (const auto first = fields.Optional("first"))
        stories.first = first->Integer(-kMaxShort, 0);
    if (const auto levels = fields.Optional("levels")) {
        // The levels given replace the default ones instead of joining them. Without "levels" the
        // defaults stay.
        stories.levels.clear();
        for (const Field& level : levels->Tuple(1, kMaxShort, fmt::format("a list of 1 to {} levels", kMaxShort)))
            stories.levels.push_back(level.Number());
    }
    fields.Finish();
    return stories;
}

Drawn BlankElement(const Field& kind)
{
    const std::string name = kind.Text();
    if (name == "wall")
        return Wall{};
    if (name == "opening")
        return Opening{};
    if (name == "slab")
        return Slab{};
    // The check is turned round so that the function ends in a return. Refuse does not come back.
    if (name != "roof")
        kind.Refuse("must be wall, opening, slab or roof");
    return Roof{};
}

/// Writes the fields of an "add" or a "change" over an element, and checks the element as a whole.
class ElementReader {
public:
    ElementReader(Fields& step, const Stories& known, bool adding) : fields(step), stories(known), isNew(adding) {}

    /// A field without a default: a new element needs it.
    std::optional<Field> Essential(std::string_view key) { return isNew ? fields.Required(key) : fields.Optional(key); }

    void operator()(Wall& wall)
    {
        Take(Essential("begin"), ReadPoint, wall.begin);
        Take(Essential("end"), ReadPoint, wall.end);
        Take(Essential("thickness"), &Field::Positive, wall.thickness);
        Take(Essential("height"), &Field::Positive, wall.height);
        Take(fields.Optional("side1_distance"), &Field::Number, wall.side1Distance);
        Take(fields.Optional("flipped"), &Field::Boolean, wall.flipped);
        Take(fields.Optional("bottom"), &Field::Number, wall.bottom);
        Take(fields.Optional("slant"), ReadSlant, wall.slant);
        Take(fields.Optional("arc"), &Field::Number, wall.arc);
        TakeStory(wall.story);
        // The checks run on the finished wall, not on the fields of this step, because a change
        // may move just one end. A wall without length has no direction, and PlacedWall divides by
        // the length.
        if (std::hypot(wall.end.x - wall.begin.x, wall.end.y - wall.begin.y) <= kSamePoint)
            fields.Refuse("end", "is the same point as begin, so the wall has no length");
        // A change of thickness alone can break this rule: with a side 1 distance of 0.2, a new
        // thickness of 0.1 is refused, and the error names "side1_distance" although the step does
        // not give it.
        if (wall.side1Distance < 0 || wall.side1Distance > wall.thickness)
            fields.Refuse("side1_distance", "must lie between 0 and the thickness");
    }

    void operator()(Opening& opening)
    {
        Take(Essential("along"), &Field::Number, opening.along);
        Take(Essential("width"), &Field::Positive, opening.width);
        Take(Essential("sill"), &Field::Number, opening.sill);
        Take(Essential("height"), &Field::Positive, opening.height);
    }

    void operator()(Slab& slab)
    {
        Take(Essential("rings"), ReadRings, slab.rings);
        Take(fields.Optional("level"), &Field::Number, slab.level);
        Take(fields.Optional("offset"), &Field::Number, slab.offset);
        TakeStory(slab.story);
    }

    // A roof takes no fields, so any that are given are left over and Finish refuses them.
    void operator()(Roof& /*roof*/) {}

private:
    // Goes through std::invoke so that free functions such as ReadPoint and members such as
    // &Field::Number can both be passed. The target is untouched when the field is absent.
    template <typename Read, typename Value>
    static void Take(const std::optional<Field>& field, Read read, Value& target)
    {
        if (field)
            target = std::invoke(read, *field);
    }

    void TakeStory(int& story)
    {
        if (const auto field = fields.Optional("story"))
            story = field->Integer(-kMaxShort, kMaxShort);
        // Runs even when no story is given, since the default may be missing from the scene. With
        // first = -1 and three levels, stories -1 to 1 exist. std::ssize keeps the sum signed; an
        // unsigned one would turn negative stories into huge numbers.
        if (story < stories.first || story >= stories.first + std::ssize(stories.levels))
            fields.Refuse("story", fmt::format("there is no story {}", story));
    }

    Fields& fields;
    const Stories& stories;
    bool isNew;
};

// The item becomes the action, while the answer goes into the plan that the host gets before the
// action.
MenuAction ReadMenu(const Field& item, Fields& fields, StepPlan& plan)
{
    if (const auto answer = fields.Optional("answer"))
        plan.answer = answer->Integer(1, kMaxAlertButtons);
    return {item.Integer(kMinInteger, kMaxInteger)};
}

PressAction ReadPress(const Field& label, Fields& fields, StepPlan& plan)
{
    if (const auto clicks = fields.Optional("clicks")) {
        // A null click keeps its place in the list as an empty entry, so the clicks after it do
        // not move up.
        for (const Field& click : clicks->Items())
            plan.clicks.push_back(click.IsNull() ? std::nullopt : std::optional(ReadPoint(click)));
    }
    // A null folder counts as asked for, so Finish accepts it, but the plan stays as if it were
    // absent.
    if (const auto folder = fields.Optional("folder"); folder && !folder->IsNull())
        plan.folder = folder->Text();
    return {label.Text()};
}

ResizeAction ReadResize(const Field& size)
{
    const std::vector<Field> items = size.Tuple(2, 2, "[width, height]");
    return {items[0].Integer(0, kMaxShort), items[1].Integer(0, kMaxShort)};
}

/// Reads steps in their order, and follows which ids they bring and take away.
class StepReader {
public:
    explicit StepReader(const Stories& known) : stories(known) {}

    SceneStep Read(const Field& step)
    {
        Fields fields(step);
        StepPlan plan;
        std::optional<Action> action = ReadAction(fields, plan);
        // Read for any action, so it can stand in every kind of step.
        if (const auto failCall = fields.Optional("fail_call"))
            plan.failCall = static_cast<std::size_t>(failCall->Integer(1, kMaxInteger));
        // Leftover keys are refused before a missing action. A misspelt "ad" is therefore reported
        // as an unknown key, which helps more than the list of actions.
        fields.Finish();
        if (!action)
            step.Refuse("needs one of add, change, delete, menu, select, press, resize_palette and snapshot");
        return {std::move(*action), std::move(plan)};
    }

private:
    // The first key found decides the action. A second action key in the same step is never asked
    // for, so Finish refuses it as unknown.
    std::optional<Action> ReadAction(Fields& fields, StepPlan& plan)
    {
        if (const auto kind = fields.Optional("add"))
            return ReadAdd(*kind, fields);
        if (const auto id = fields.Optional("change"))
            return ReadChange(*id, fields);
        if (const auto id = fields.Optional("delete"))
            return ReadDelete(*id);
        if (const auto item = fields.Optional("menu"))
            return ReadMenu(*item, fields, plan);
        if (const auto ids = fields.Optional("select"))
            return ReadSelect(*ids);
        if (const auto label = fields.Optional("press"))
            return ReadPress(*label, fields, plan);
        if (const auto size = fields.Optional("resize_palette"))
            return ReadResize(*size);
        if (const auto name = fields.Optional("snapshot"))
            return ReadSnapshot(*name);
        return std::nullopt;
    }

    DrawAction ReadAdd(const Field& kind, Fields& fields)
    {
        const Drawn blank = BlankElement(kind);
        const Field field = fields.Required("id");
        const std::string id = ReadName(field);
        if (IsTileId(id))
            field.Refuse(fmt::format("\"{}\" is kept for a tile", id));
        // Ids stay used after deletion. The player takes a known id for a change, so an id that
        // came back would not be added as a new element.
        if (!usedIds.insert(id).second)
            field.Refuse(fmt::format("\"{}\" is used twice", id));
        // The right side is evaluated first, so the id has no entry until the element has passed
        // its checks.
        return elements[id] = Overlay({id, blank}, fields, true);
    }

    DrawAction ReadChange(const Field& id, Fields& fields)
    {
        if (IsTileId(id.Text()))
            id.Refuse("a tile cannot be changed");
        DrawAction& current = Existing(id);
        // Overlay works on a copy and the entry is replaced only by a complete, checked element.
        // The action handed on is whole too, not just the changed fields.
        return current = Overlay(current, fields, false);
    }

    DrawAction Overlay(DrawAction action, Fields& fields, bool isNew)
    {
        ElementReader reader(fields, stories, isNew);
        // The wall is read here and not in ElementReader, because its id belongs to the action and
        // the element itself has room only for a GUID.
        if (std::holds_alternative<Opening>(action.element)) {
            if (const auto wall = reader.Essential("wall"))
                action.wallId = ReadWallId(*wall);
        }
        // Picks the overload for the element's type, which reads the remaining fields into it.
        std::visit(reader, action.element);
        return action;
    }

    DeleteAction ReadDelete(const Field& field)
    {
        const std::string id = ReadElementOrTileId(field);
        // Only the named element goes. Openings of a deleted wall keep their entries, and Existing
        // recognises them by the missing wall. For a tile there is nothing to erase.
        elements.erase(id);
        return {id};
    }

    SelectAction ReadSelect(const Field& ids)
    {
        SelectAction action;
        std::set<std::string> selected;
        for (const Field& field : ids.Items()) {
            const std::string id = ReadElementOrTileId(field);
            // Repeated ids are dropped and the first position counts: a, b, a selects a, b.
            if (selected.insert(id).second)
                action.ids.push_back(id);
        }
        return action;
    }

    SnapshotAction ReadSnapshot(const Field& field)
    {
        const std::string name = ReadName(field);
        // The player adds the final snapshot under this name itself, so a second one would be
        // ambiguous.
        if (name == kFinalSnapshot)
            field.Refuse(fmt::format("\"{}\" is kept for the final state", name));
        if (!snapshotNames.insert(name).second)
            field.Refuse(fmt::format("\"{}\" is used twice", name));
        return {name};
    }

    std::string ReadWallId(const Field& field)
    {
        const DrawAction& owner = Existing(field);
        if (!std::holds_alternative<Wall>(owner.element))
            field.Refuse(fmt::format("\"{}\" is not a wall", owner.id));
        return owner.id;
    }

    // A tile id passes unchecked, as tiles come from the host and are not tracked here. The player
    // looks it up.
    std::string ReadElementOrTileId(const Field& field)
    {
        const std::string id = field.Text();
        return IsTileId(id) ? id : Existing(field).id;
    }

    DrawAction& Existing(const Field& field)
    {
        const std::string id = field.Text();
        const auto found = elements.find(id);
        if (found == elements.end())
            field.Refuse(fmt::format("unknown id \"{}\"", id));
        // An opening goes with its wall. Since ids are not used again, a wall that is missing here
        // was deleted and cannot return under the same id. Elements without a wall have an empty
        // wallId and skip the check.
        if (const std::string& wall = found->second.wallId; !wall.empty() && !elements.contains(wall))
            field.Refuse(fmt::format("\"{}\" was deleted with its wall", id));
        return found->second;
    }

    const Stories& stories;
    // The elements as the steps so far leave them, keyed by id. Deleted ones are taken out.
    std::map<std::string, DrawAction> elements;
    // Every id ever added, which is why it is kept apart from the elements.
    std::set<std::string> usedIds;
    std::set<std::string> snapshotNames;
};

} // namespace

Scene ReadScene(std::string_view json)
{
    // Has to stay alive until the last step is read, because all fields point into it.
    const rapidjson::Document document = ParseJson(json);
    Fields fields(Field(document, ""));
    Scene scene;
    if (const auto stories = fields.Optional("stories"))
        scene.stories = ReadStories(*stories);
    const std::vector<Field> steps = fields.Required("steps").Items();
    // Comes before the steps are read, so an unknown key at the top is reported ahead of errors
    // inside a step.
    fields.Finish();

    StepReader reader(scene.stories);
    // The number of steps read so far is the index of this one, so "steps[0]" is renamed "step 1"
    // and the player's errors use the same words.
    for (const Field& step : steps)
        scene.steps.push_back(reader.Read(step.At(StepPlace(scene.steps.size()))));
    return scene;
}

Scene ReadSceneFile(const std::filesystem::path& file)
{
    return ReadScene(ReadFile(file));
}

} // namespace standin
