#pragma once

#include "gs/UniString.hpp"

/// True for an http or https address that has a host and no blank, control character, double quote or backslash.
bool IsWebAddress(const GS::UniString& address);
