#pragma once

#include "api/Interaction.hpp"

/// The string list of the menu that MenuCommandHandler serves.
constexpr Int32 kCommandMenu = 32700;

/// Runs the chosen item as one undoable command and returns the host's code for that command.
GSErrCode MenuCommandHandler(const API_MenuChoice* choice);
