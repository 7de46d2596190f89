#pragma once

#include "gs/Types.hpp"

constexpr Int32 kMessageList = 32600;

/// The name of the undo step of every command.
constexpr const char* kUndoStepName = "Mosaro API Function";

/// The items of the message list.
enum class Message : Int32 {
    NothingSelected = 10,
    UnsupportedElement = 13,
    LibraryNotFound = 14,
    NotATile = 16,
    LibraryLoadFailed = 18,
    SlantedWall = 19,
    CurvedWall = 20,
    UpdateTitle = 24,
    UpdateText = 25,
    UpdateButton = 26,
    CancelButton = 27,
};

/// Shows the message as an alert of the report window; one whose text cannot be read is not shown.
void ShowMessage(Message message);
