#pragma once

#include "host/Host.hpp"
#include "input/Input.hpp"

#include <string_view>

namespace standin {

/// The scene is bad. The text names the step and the field, where there is one.
struct SceneError : InputError {
    SceneError(std::string_view place, std::string_view problem);
};

/// How an error names the step with this index; people count from 1.
std::string StepPlace(std::size_t index);

/// The name under which the final state is recorded.
constexpr std::string_view kFinalSnapshot = "end";

/// Tiles are named by the host, with this prefix and their serial number.
constexpr std::string_view kTileIdPrefix = "tile-";

/// Adds an element or, when the id is known, changes it. The element is whole in both cases.
struct DrawAction {
    std::string id;
    Drawn element;
    std::string wallId; ///< an opening's owner, which has no GUID until the scene is played
};

struct DeleteAction {
    std::string id;
};

struct MenuAction {
    Int32 item = 0;
};

struct SelectAction {
    std::vector<std::string> ids;
};

struct PressAction {
    std::string label;
};

struct ResizeAction {
    int width = 0;
    int height = 0;
};

struct SnapshotAction {
    std::string name;
};

using Action =
    std::variant<DrawAction, DeleteAction, MenuAction, SelectAction, PressAction, ResizeAction, SnapshotAction>;

struct SceneStep {
    Action action;
    StepPlan plan;
};

struct Scene {
    Stories stories;
    std::vector<SceneStep> steps;
};

} // namespace standin
