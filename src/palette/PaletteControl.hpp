#pragma once

#include "api/Interaction.hpp"

// The life of the single palette, and the callbacks through which the host drives it.

class MosaroPalette;

extern const GS::Guid kPaletteGuid;
/// The number under which the host knows the palette: the hash of its GUID.
extern const Int32 kPaletteReferenceId;

/// Does nothing when the palette exists. A new one is hidden. When this throws, there is still none.
void CreateMosaroPalette();
void DestroyMosaroPalette() noexcept;
/// Null while none exists.
MosaroPalette* GetMosaroPalette();
/// Creates the palette if need be.
void ShowMosaroPalette();

/// Obeys the host's messages for the palette; PaletteMessage::IsVisible answers through a bool. Always returns 0.
GSErrCode PaletteControlCallback(Int32 referenceId, PaletteMessage message, void* parameter);

/// Lets the buttons follow the selection. Always returns 0.
GSErrCode SelectionChangeHandler(const API_Neig* selected);
