#include "scene/SceneReader.hpp"

#include <cstdint>

// Any bytes give a scene or an InputError. Start it with examples/ as a seed folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        standin::ReadScene({reinterpret_cast<const char*>(data), size});
    } catch (const standin::InputError&) {
        // The one way in which a scene may be refused.
    }
    return 0;
}
