#pragma once

#include "gs/Resources.hpp"

/// The files of resources/, built in by cmake/EmbedResources.cmake. They go to the host with the entry functions; the
/// add-on itself reads them through the module that the host gives back.
extern const GS::ResourceModule kEmbeddedResources;
