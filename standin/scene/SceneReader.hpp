#pragma once

#include "scene/Scene.hpp"

namespace standin {

/// Reads and checks a scene. Throws InputError. What only playing can show is left to the player: whether a tile
/// exists and whether the palette can be used.
Scene ReadScene(std::string_view json);

Scene ReadSceneFile(const std::filesystem::path& file);

} // namespace standin
