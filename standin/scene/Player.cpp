/*
 * Runs the steps of a scene against a host and gathers what comes of them in a recording. For each
 * step the host gets the plan first, then the action, and its report is stored last. Scene ids are
 * translated to GUIDs on the way in and back to ids in snapshots. After the last step, Finish adds
 * the final snapshot and the plan of what is still drawn.
 */
#include "scene/Player.hpp"

#include <fmt/core.h>

#include <map>

namespace standin {
namespace {

constexpr UInt32 kLinkFromSide1 = 2;
constexpr UInt32 kLinkFromSide0 = 3;
constexpr UInt32 kLinkToBase = 5;

std::string TileId(const Object& object)
{
    return fmt::format("{}{}", kTileIdPrefix, object.serial);
}

class Player {
public:
    explicit Player(Host& target) : host(target) {}

    void Play(const SceneStep& step)
    {
        // The plan goes in before the action, as the host may need it while the action runs.
        host.BeginStep(step.plan);
        std::visit([this](const auto& action) { Do(action); }, step.action);
        // The report is added only after the action, so during an action the number of reports is
        // the index of the current step. Refuse relies on this.
        recording.steps.push_back(host.Report());
    }

    // Moves the recording out, so the player is of no use afterwards.
    Recording Finish()
    {
        recording.snapshots.push_back(TakeSnapshot(std::string(kFinalSnapshot)));
        recording.plan = TakePlan();
        return std::move(recording);
    }

private:
    void Do(const DrawAction& action)
    {
        // A copy, because the scene names an opening's wall by id and the GUID has to be filled in
        // here.
        Drawn element = action.element;
        if (auto* opening = std::get_if<Opening>(&element))
            opening->wall = GuidOf(action.wallId, "wall");
        // A known id means a change. Ids of deleted elements stay in the map, but GuidOf refuses
        // them because it asks the host whether the element still exists.
        if (guids.contains(action.id)) {
            host.Change(GuidOf(action.id, "change"), element);
            return;
        }
        drawn.push_back(host.Add(element));
        guids[action.id] = drawn.back();
        drawnIds[drawn.back()] = action.id;
    }

    void Do(const DeleteAction& action) { host.Delete(GuidOf(action.id, "delete")); }
    void Do(const MenuAction& action) { host.Menu(action.item); }
    void Do(const SnapshotAction& action) { recording.snapshots.push_back(TakeSnapshot(action.name)); }

    void Do(const SelectAction& action)
    {
        std::vector<API_Guid> selection;
        selection.reserve(action.ids.size());
        for (const std::string& id : action.ids)
            selection.push_back(GuidOf(id, "select"));
        host.Select(selection);
    }

    void Do(const PressAction& action)
    {
        // The host's error knows nothing of the scene, so it is thrown again with the step and the
        // field.
        try {
            host.Press(action.label);
        } catch (const HostError& error) {
            Refuse("press", error.what());
        }
    }

    void Do(const ResizeAction& action)
    {
        try {
            host.ResizePalette(action.width, action.height);
        } catch (const HostError& error) {
            Refuse("resize_palette", error.what());
        }
    }

    [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const
    {
        throw SceneError(fmt::format("{}: {}", StepPlace(recording.steps.size()), field), problem);
    }

    API_Guid GuidOf(const std::string& id, std::string_view field)
    {
        // Tiles are made behind the scene's back, so they are learnt when one is first named.
        if (!guids.contains(id)) {
            // Entries that are already known stay as they are, since emplace does not overwrite.
            for (const Object* object : host.Objects())
                guids.emplace(TileId(*object), object->header.guid);
        }
        const auto found = guids.find(id);
        // An id can be known and its element gone, so the map alone does not decide.
        if (found == guids.end() || !host.Exists(found->second))
            Refuse(field, fmt::format("unknown id \"{}\"", id));
        return found->second;
    }

    // A GUID that belongs to no tile must have been drawn by this player, or at() throws. Entries
    // outlive deletion, so a link to a deleted element can still be named.
    std::string IdOf(const API_Guid& guid) const
    {
        const Object* object = host.FindObject(guid);
        return object ? TileId(*object) : drawnIds.at(guid);
    }

    Snapshot TakeSnapshot(std::string name) const
    {
        Snapshot snapshot{.name = std::move(name),
                          .palette = DG::Headless::ViewPalette(),
                          .libraries = host.Libraries(),
                          .texturesPath = host.GlobalText("texturesPath")};
        // Both maps are keyed by the tile, which is the source of a link to its base but the
        // target of a link from a side. If a tile has several links of one kind, the first one
        // counts.
        std::map<API_Guid, std::optional<std::string>> bases;
        std::map<API_Guid, std::optional<int>> sides;
        for (const Link& link : host.Links()) {
            snapshot.links.push_back({IdOf(link.source), IdOf(link.target), link.flags});
            if (link.flags == kLinkToBase)
                bases.emplace(link.source, IdOf(link.target));
            else if (link.flags == kLinkFromSide1 || link.flags == kLinkFromSide0)
                sides.emplace(link.target, link.flags == kLinkFromSide1 ? 1 : 0);
        }
        for (const Object* object : host.Objects()) {
            const API_Guid& guid = object->header.guid;
            // Looking up a tile without such a link creates an empty optional, which is what the
            // snapshot should show.
            snapshot.tiles.push_back({TileId(*object), bases[guid], sides[guid], *object});
        }
        return snapshot;
    }

    Plan TakePlan() const
    {
        // Openings are grouped by wall in a pass of their own, so that each wall finds its full
        // list below.
        std::map<API_Guid, std::vector<Opening>> openings;
        for (const API_Guid& guid : drawn) {
            // std::get_if gives null for a null pointer as well as for another type, so an element
            // the host no longer has is passed over. The second pass relies on the same rule.
            if (const auto* opening = std::get_if<Opening>(host.FindDrawn(guid)))
                openings[opening->wall].push_back(*opening);
        }
        Plan plan;
        for (const API_Guid& guid : drawn) {
            const Drawn* element = host.FindDrawn(guid);
            if (const auto* wall = std::get_if<Wall>(element))
                plan.walls.push_back({*wall, host.WallOutline(guid), openings[guid]});
            else if (const auto* slab = std::get_if<Slab>(element))
                plan.slabs.push_back(*slab);
        }
        return plan;
    }

    Host& host;
    Recording recording;
    std::vector<API_Guid> drawn; ///< in the order of drawing, deleted ones included
    std::map<API_Guid, std::string> drawnIds;
    std::map<std::string, API_Guid> guids;
};

} // namespace

Recording PlayScene(const Scene& scene, Host& host)
{
    Player player(host);
    for (const SceneStep& step : scene.steps)
        player.Play(step);
    return player.Finish();
}

} // namespace standin
