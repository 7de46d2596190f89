#pragma once

#include "api/FunctionTable.hpp"
#include "dg/Headless.hpp"
#include "model/Elements.hpp"
#include "model/Links.hpp"
#include "model/Object.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace standin {

/// The add-on cannot be loaded, or the user cannot do what was asked. The text is one line.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HostOptions {
    /// The library that is loaded, and what the add-on is told as its location.
    std::filesystem::path addOnFile;
    /// Set both to drive an add-on that is linked into the program; nothing is loaded then.
    GetEntriesFunction getEntries = nullptr;
    SetTableFunction setTable = nullptr;
    Stories stories;
};

enum class ShownKind { Alert, Report, Dialog, Opened };

struct Shown {
    ShownKind kind = ShownKind::Alert;
    std::string text;

    bool operator==(const Shown&) const = default;
};

/// How the user and the host behave during one step.
struct StepPlan {
    int answer = 2;                               ///< the button pressed in an alert that asks
    std::vector<std::optional<API_Coord>> clicks; ///< one per point input; nothing, or none left, gives up
    std::optional<std::string> folder;            ///< what the folder dialog returns
    std::size_t failCall = 0;                     ///< this host operation fails, counted from 1; 0: none
    bool failLaterCalls = false;                  ///< and so does every one after it
    bool trace = false;                           ///< fill StepReport::calls
};

struct StepReport {
    std::size_t hostCalls = 0;
    double seconds = 0;
    std::size_t liveHandles = 0;
    std::vector<Shown> shown;
    std::vector<std::string> calls;        ///< the table's field names; for a dispatcher the code's four characters
    std::vector<std::string> alertButtons; ///< of the last alert box
    std::vector<std::string> undoSteps;
    std::vector<API_RubberLine> rubberLines;
    std::vector<API_Box> zooms;
};

/// The stand-in host. One exists at a time. Each edit and command delivers its events before it returns.
class Host {
public:
    /// Loads and initialises the add-on. Throws HostError.
    explicit Host(const HostOptions& options);
    /// Closes the palette, calls the add-on's last entry function and unloads it.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Starts a new report. Until the first call the report covers the loading.
    void BeginStep(StepPlan plan = {});
    /// What happened since BeginStep.
    StepReport Report() const;

    // What a user does. The caller passes sound elements, existing GUIDs and an unchanged kind.
    API_Guid Add(const Drawn& element);
    void Change(const API_Guid& guid, const Drawn& element);
    /// A wall takes its openings with it. They leave the selection without a selection change being reported.
    void Delete(const API_Guid& guid);
    void Select(const std::vector<API_Guid>& guids);
    /// All three throw HostError when the menu, the palette or the button cannot be used.
    GSErrCode Menu(Int32 item);
    void Press(const std::string& label);
    void ResizePalette(int width, int height);

    // The state.
    bool Exists(const API_Guid& guid) const;
    /// Null when there is no such element.
    const Drawn* FindDrawn(const API_Guid& guid) const;
    const Object* FindObject(const API_Guid& guid) const;
    /// In creation order; valid until the next edit or command.
    std::vector<const Object*> Objects() const;
    std::vector<Link> Links() const;
    std::vector<Link> LinksFrom(const API_Guid& source) const;
    /// The four plan corners of a wall.
    std::array<API_Coord, 4> WallOutline(const API_Guid& wall) const;
    bool IsObserved(const API_Guid& guid) const;
    bool GroupsSuspended() const;
    std::vector<std::string> Libraries() const;
    /// A text parameter of the library global settings; empty when there is none.
    std::string GlobalText(const std::string& name) const;

    // What no scene can do.
    /// The table that the add-on was given; a test may call through it.
    const API_FunctionTable& Table() const;
    /// Hands the add-on another table, usually a copy of Table() with an operation replaced or null.
    void HandOver(const API_FunctionTable& table);
    /// Sends any event to the observer's handler, observed or not.
    GSErrCode SendEvent(ElementEvent event, const API_Guid& guid, const std::optional<API_Element>& previous = {});
    /// Without a reference id the registered one is used.
    GSErrCode SendPaletteMessage(PaletteMessage message, void* parameter = nullptr,
                                 std::optional<Int32> referenceId = {});
    void SetGroupsSuspended(bool on);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace standin
