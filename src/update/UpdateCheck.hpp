#pragma once

#include "gs/UniString.hpp"

/// Asks the version service, and offers the download page when there is a newer release. Blocks for the transfer, at
/// most a second, and for the alert.
void CheckForUpdate();

/// Hands an http or https address to the shell. Anything else opens nothing, because the shell would also run a
/// program.
void OpenUrlInBrowser(const GS::UniString& address);
