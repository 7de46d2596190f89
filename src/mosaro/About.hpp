#pragma once

#include <cstdint>

/// Returns when the user has closed the dialog. A failure is not reported.
void ShowAboutDialog();

/// Writes the version into the dialog as it opens. Returns 1, which closes it, for a click on "OK", and otherwise 0.
short AboutDialogCallback(short message, short dialog, short item, std::intptr_t userData, std::intptr_t messageData);
