#pragma once

#include "gs/Types.hpp"
#include "gs/UniString.hpp"

// The items of a panel. They keep their state but draw nothing, so what only concerns their look is taken and dropped.
namespace DG {

class ButtonItem;
class Panel;

/// In pixels, from the top left corner of the panel's client area.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Icon {
    GSResModule module = nullptr;
    short id = 0;
};

class ItemBase {
public:
    ItemBase(const ItemBase&) = delete;
    ItemBase& operator=(const ItemBase&) = delete;

    /// Unique within the panel.
    short GetId() const { return id; }

protected:
    explicit ItemBase(short itemId) : id(itemId) {}
    ~ItemBase() = default;

private:
    short id;
};

/// Starts enabled and visible. It is listed in its panel for as long as it lives, and must go before the panel does.
class Item : public ItemBase {
public:
    Item(Panel& owner, const Rect& place);
    virtual ~Item();

    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    bool IsEnabled() const { return enabled; }

    void Show() { visible = true; }
    void Hide() { visible = false; }
    bool IsVisible() const { return visible; }

    void SetPosition(int x, int y) { rect = {x, y, rect.width, rect.height}; }
    void SetWidth(int width) { rect.width = width; }
    const Rect& GetRect() const { return rect; }

private:
    Panel& panel;
    Rect rect;
    bool enabled = true;
    bool visible = true;
};

class ItemIconProperty {
public:
    void SetIcon(const Icon& newIcon) { icon = newIcon; }
    const Icon& GetIcon() const { return icon; }

private:
    Icon icon;
};

class ItemTextProperty {
public:
    void SetText(const GS::UniString& newText) { text = newText; }
    const GS::UniString& GetText() const { return text; }

private:
    GS::UniString text;
};

class ItemFontProperty {
public:
    void SetFontSize(short size) { fontSize = size; }
    short GetFontSize() const { return fontSize; }

private:
    short fontSize = 0;
};

class ButtonClickEvent {
public:
    explicit ButtonClickEvent(const ButtonItem& button) : source(&button) {}
    const ButtonItem* GetSource() const { return source; }

private:
    const ButtonItem* source;
};

class ButtonItemObserver {
public:
    virtual ~ButtonItemObserver() = default;
    virtual void ButtonClicked(const ButtonClickEvent& event) = 0;
};

class ButtonItem : public Item {
public:
    using Item::Item;

    /// The observer must outlive the button.
    void Attach(ButtonItemObserver& newObserver) { observer = &newObserver; }
    /// Tells the observer, which may destroy the button.
    void Click() const;

private:
    ButtonItemObserver* observer = nullptr;
};

struct ButtonLook {
    short form = 0;
    short frame = 0;
};

class IconButton : public ButtonItem, public ItemIconProperty {
public:
    IconButton(Panel& owner, const Rect& place, const ButtonLook& /*look*/) : ButtonItem(owner, place) {}
};

struct TextLook {
    short frame = 0;
    short verticalAlignment = 0;
    short truncation = 0;
};

class StaticText : public Item, public ItemTextProperty, public ItemFontProperty {
public:
    StaticText(Panel& owner, const Rect& place, const TextLook& /*look*/) : Item(owner, place) {}
};

class LeftText : public StaticText {
public:
    using StaticText::StaticText;
};

class CenterText : public StaticText {
public:
    using StaticText::StaticText;
};

} // namespace DG
