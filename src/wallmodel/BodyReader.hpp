#pragma once

#include "gs/Guid.hpp"
#include "wallmodel/Body3D.hpp"

/// Reads an element's bodies from the host and dumps them to the debug print.
///
/// A deleted body is left out; any other failure ends the reading. A body whose components fail half way is kept with
/// what was read. A polygon that needs an index outside what was read is left out.
std::vector<MV_Body3D> ReadBodies(const API_Guid& element);
