/*
 * Defines what passes between host and add-on when the user acts: the records for menus,
 * selections and cursor input, and the signatures of the handlers that the host calls.
 */
#pragma once

#include "api/Element.hpp"
#include "gs/UniString.hpp"

struct API_AddOnDescription {
    GS::UniString name;
    GS::UniString description;
};

struct API_MenuChoice {
    Int32 menu = 0;
    Int32 item = 0; ///< from 1
};

/// One selected element.
struct API_Neig {
    API_Guid guid;
};

struct API_SelectionRecord {
    GSHandle polygon = nullptr; ///< the caller kills it
};

struct API_PointRequest {
    GS::UniString prompt;
    std::array<bool, 2> options{};
    std::array<Int32, 8> cursorForms{};
    API_Coord point; ///< the answer
};

struct API_RubberLine {
    API_Coord3D start;
    API_Coord3D end;
    Int32 style = 0;
};

// Values count on from Close, so Open is 6 and IsVisible is 7. Both sides exchange these numbers;
// inserting a message in the middle would shift the later ones.
enum class PaletteMessage : Int32 { Close = 1, Hide, Show, DisableItems, EnableItems, Open, IsVisible };

using MenuHandler = GSErrCode (*)(const API_MenuChoice* choice);
using ElementHandler = GSErrCode (*)(const API_ElementNotification* notification);
using SelectionHandler = GSErrCode (*)(const API_Neig* selected);
using PaletteHandler = GSErrCode (*)(Int32 referenceId, PaletteMessage message, void* parameter);
using CursorHandler = void (*)(const API_Coord3D* cursor);
