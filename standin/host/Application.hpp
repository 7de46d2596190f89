#pragma once

#include "host/AddOn.hpp"
#include "host/Editor.hpp"
#include "host/Step.hpp"
#include "model/PartLibrary.hpp"

namespace standin {

/// The bodies of the element whose 3D information was asked for last.
struct BodyCache {
    Int32 firstIndex = 1; ///< never reused, so that a body of an earlier element reads as deleted
    std::vector<Body> bodies;
    std::optional<std::size_t> current;
};

/// Everything that the host operations work on.
struct Application {
    /// Loads the add-on without starting it. Throws HostError, also when another Application exists.
    explicit Application(const HostOptions& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The function table has no place for a context, so the operations find it here.
    static Application& Current();

    AddOn addOn;
    Step step;
    Project project;
    Editor editor{project, step.report.seconds};
    PartLibrary library;
    BodyCache model3D;

    std::vector<API_Guid> selection; ///< may name elements that have been deleted since
    Object objectDefault{.header = {.type = ElementType::Object}};
    std::optional<std::vector<Parameter>> openedParameters;
    bool groupsSuspended = false;

    Int32 menu = 0;
    MenuHandler menuHandler = nullptr;
    SelectionHandler selectionHandler = nullptr;
    Int32 paletteId = 0;
    PaletteHandler paletteHandler = nullptr;
};

} // namespace standin
