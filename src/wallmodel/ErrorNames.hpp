#pragma once

#include "gs/Types.hpp"

/// The host's name of an error code, or "???". The text is static.
const char* GetAPIErrorName(GSErrCode code) noexcept;
