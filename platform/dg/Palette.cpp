#include "dg/Palette.hpp"

#include <algorithm>
#include <limits>

namespace DG {

namespace {

constexpr int kLargestSize = std::numeric_limits<short>::max();

std::vector<Palette*>& Palettes()
{
    // Never destroyed: an add-on's palette may outlive this library's statics at the end of the process.
    static auto* const palettes = new std::vector<Palette*>;
    return *palettes;
}

} // namespace

void Panel::Detach(const PanelObserver& oldObserver)
{
    if (observer == &oldObserver)
        observer = nullptr;
}

void Panel::EnableItems()
{
    for (Item* item : items)
        item->Enable();
}

void Panel::DisableItems()
{
    for (Item* item : items)
        item->Disable();
}

void Dialog::SetClientSize(int width, int height)
{
    client = {std::clamp(width, minimum.width, kLargestSize), std::clamp(height, minimum.height, kLargestSize)};
    if (GetObserver() != nullptr)
        GetObserver()->PanelResized({});
}

void ModelessBase::BeginEventProcessing()
{
    if (GetObserver() != nullptr)
        GetObserver()->PanelOpened({});
}

void ModelessBase::RequestClose()
{
    bool accepted = true;
    if (GetObserver() != nullptr)
        GetObserver()->PanelCloseRequested({}, &accepted);
    if (accepted)
        Hide();
}

Palette::Palette(const NativePoint& /*position*/, int width, int height, const GS::Guid& /*guid*/,
                 const PaletteLook& /*look*/)
    : ModelessBase(width, height)
{
    Palettes().push_back(this);
}

Palette::~Palette()
{
    std::erase(Palettes(), this);
}

Palette* Palette::Newest()
{
    return Palettes().empty() ? nullptr : Palettes().back();
}

} // namespace DG
