/*
 * Keeps a panel's list of items in step with their lifetimes and passes clicks on to the button's
 * observer.
 */
#include "dg/Items.hpp"

#include "dg/Palette.hpp"

namespace DG {

Item::Item(Panel& owner, const Rect& place) : ItemBase(++owner.lastItemId), panel(owner), rect(place)
{
    panel.items.push_back(this);
}

Item::~Item()
{
    std::erase(panel.items, this);
}

void ButtonItem::Click() const
{
    if (observer != nullptr)
        observer->ButtonClicked(ButtonClickEvent(*this));
}

} // namespace DG
