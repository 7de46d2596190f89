#pragma once

#include "gs/UniString.hpp"

/// True for an http or https address that has a host and neither blanks nor control characters.
bool IsWebAddress(const GS::UniString& address);
