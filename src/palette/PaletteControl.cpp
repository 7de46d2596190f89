/*
 * Keeps at most one palette in a file-local pointer and turns the host's messages into calls on
 * it. Creating, finding and destroying the palette all go through that pointer, and a selection
 * change reaches the palette only while one exists. Both callbacks do their work inside Guarded
 * and return NoError whatever came of it.
 */
#include "palette/PaletteControl.hpp"

#include "host/Guard.hpp"
#include "palette/MosaroPalette.hpp"

const GS::Guid kPaletteGuid("{9500EE91-6576-40E6-93EC-8848CA80D16E}");
// Must stay below kPaletteGuid: within one source file such objects are initialised in the order
// of their definitions.
const Int32 kPaletteReferenceId = kPaletteGuid.GetHashValue();

namespace {

// A 30-pixel button and its 2-pixel gap go into 40 once (40 / 32 = 1.25), so the smallest client
// area still holds one cell.
constexpr int kMinClientSize = 40;
constexpr short kShowPlacement = -32768;

std::unique_ptr<MosaroPalette> palette;

bool IsPaletteVisible()
{
    return palette && palette->IsVisible();
}

void Obey(PaletteMessage message, void* parameter)
{
    switch (message) {
    case PaletteMessage::Close:
        if (palette)
            palette->Hide();
        // Runs for a hidden palette too. Afterwards Show has no effect, while Open builds a new
        // palette.
        DestroyMosaroPalette();
        break;
    case PaletteMessage::Hide:
        if (IsPaletteVisible())
            palette->Hide();
        break;
    case PaletteMessage::Show:
        if (palette && !palette->IsVisible())
            palette->Show(kShowPlacement);
        break;
    case PaletteMessage::DisableItems:
        if (IsPaletteVisible()) {
            palette->SaveEnabledStates();
            palette->DisableItems();
        }
        break;
    case PaletteMessage::EnableItems:
        if (IsPaletteVisible()) {
            // The order matters: disabling the saved buttons first would be undone by EnableItems.
            palette->EnableItems();
            palette->RestoreEnabledStates();
        }
        break;
    case PaletteMessage::Open:
        ShowMosaroPalette();
        break;
    case PaletteMessage::IsVisible:
        if (parameter != nullptr)
            *static_cast<bool*>(parameter) = IsPaletteVisible();
        break;
    }
}

} // namespace

void CreateMosaroPalette()
{
    if (palette)
        return;
    palette = std::make_unique<MosaroPalette>(kPaletteGuid);
    palette->BeginEventProcessing();
    palette->SetMinClientSize(kMinClientSize, kMinClientSize);
}

void DestroyMosaroPalette() noexcept
{
    palette.reset();
}

MosaroPalette* GetMosaroPalette()
{
    return palette.get();
}

void ShowMosaroPalette()
{
    CreateMosaroPalette();
    GetMosaroPalette()->Show(kShowPlacement);
}

GSErrCode PaletteControlCallback(Int32 referenceId, PaletteMessage message, void* parameter)
{
    if (referenceId == kPaletteReferenceId)
        Guarded([=] { Obey(message, parameter); });
    return NoError;
}

GSErrCode SelectionChangeHandler(const API_Neig* /*selected*/)
{
    if (MosaroPalette* existing = GetMosaroPalette())
        Guarded([existing] { existing->UpdateButtons(); });
    return NoError;
}
