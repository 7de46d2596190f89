#pragma once

#include "dg/Items.hpp"
#include "gs/Guid.hpp"

#include <vector>

namespace DG {

struct NativePoint {
    int x = 0;
    int y = 0;
};

struct PanelEvent {};

class PanelObserver {
public:
    virtual ~PanelObserver() = default;

    /// The window is hidden afterwards unless the observer clears `accepted`.
    virtual void PanelCloseRequested(const PanelEvent& event, bool* accepted) = 0;
    virtual void PanelOpened(const PanelEvent& event) = 0;
    virtual void PanelResized(const PanelEvent& event) = 0;
};

/// An area with items, which it lists but does not own.
class Panel {
public:
    Panel() = default;
    virtual ~Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void Attach(PanelObserver& newObserver) { observer = &newObserver; }
    void Detach(const PanelObserver& oldObserver);

    void EnableItems();
    void DisableItems();
    /// Without a screen there is nothing to draw.
    void RedrawItems() {}
    /// In creation order.
    const std::vector<Item*>& GetItems() const { return items; }

protected:
    /// Null when none is attached.
    PanelObserver* GetObserver() const { return observer; }

private:
    friend class Item;

    std::vector<Item*> items;
    short lastItemId = 0;
    PanelObserver* observer = nullptr;
};

/// A panel in a window.
class Dialog : public Panel {
public:
    Dialog(int width, int height) : client{width, height} {}

    void SetTitle(const GS::UniString& newTitle) { title = newTitle; }
    const GS::UniString& GetTitle() const { return title; }

    int GetClientWidth() const { return client.width; }
    int GetClientHeight() const { return client.height; }
    void SetMinClientSize(int width, int height) { minimum = {width, height}; }
    /// Keeps the size between the minimum and what 16 bits hold, and tells the observer.
    void SetClientSize(int width, int height);

private:
    struct Size {
        int width = 0;
        int height = 0;
    };

    GS::UniString title;
    Size client;
    Size minimum;
};

/// A window that stays open beside the host's. It starts hidden.
class ModelessBase : public Dialog {
public:
    using Dialog::Dialog;

    /// Tells the observer that the window has opened.
    void BeginEventProcessing();
    void Show(short /*placement*/) { visible = true; }
    void Hide() { visible = false; }
    bool IsVisible() const { return visible; }
    /// What the close box does.
    void RequestClose();

private:
    bool visible = false;
};

struct PaletteLook {
    short grow = 0;
    short close = 0;
    short caption = 0;
    short frame = 0;
    short specialFeatures = 0;
};

/// A floating window.
class Palette : public ModelessBase {
public:
    Palette(const NativePoint& position, int width, int height, const GS::Guid& guid, const PaletteLook& look);
    ~Palette() override;

    /// The one made last of those that exist, or null.
    static Palette* Newest();
};

} // namespace DG
