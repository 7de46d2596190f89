#pragma once

#include "output/Recording.hpp"
#include "scene/Scene.hpp"

namespace standin {

/// Plays the steps on a host that has the scene's stories and no elements yet. Throws SceneError for a step that
/// the user could not have taken.
Recording PlayScene(const Scene& scene, Host& host);

} // namespace standin
