/*
 * Words the place of a scene error: index 0 becomes "step 1", and an empty place adds no colon.
 */
#include "scene/Scene.hpp"

#include <fmt/core.h>

namespace standin {

SceneError::SceneError(std::string_view place, std::string_view problem)
    : InputError(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem))
{
}

std::string StepPlace(std::size_t index)
{
    return fmt::format("step {}", index + 1);
}

} // namespace standin
