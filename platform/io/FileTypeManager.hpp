#pragma once

#include "gs/UniString.hpp"

#include <utility>

namespace FTM {

/// A named set of file types, which the host wants alive while a file or folder dialog is open. A folder dialog
/// filters nothing, so this one holds only its name.
class FileTypeManager {
public:
    explicit FileTypeManager(GS::UniString managerName) : name(std::move(managerName)) {}

private:
    GS::UniString name;
};

} // namespace FTM
