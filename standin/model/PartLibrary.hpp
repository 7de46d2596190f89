#pragma once

#include "model/PartDescription.hpp"

#include <map>

namespace standin {

/// The project's libraries: the parts that can be placed, and the global settings objects with their current values.
class PartLibrary {
public:
    struct Entry {
        LibraryPart part;
        std::string file;
    };

    /// Loads the descriptions (*.json, *.gsm) that lie directly in the folder. False when it cannot be listed.
    bool AddFolder(const std::string& folder);
    /// Ignores a file that describes no part, and a part that is loaded already.
    void AddFile(const std::string& file, std::string_view content);

    /// The part's index, from 1; 0 when it is not loaded.
    UInt32 IndexOf(std::string_view identifier) const;
    /// Null when there is no such index.
    const Entry* Find(UInt32 index) const;
    const std::vector<std::string>& Folders() const { return folders; }

    /// By each object's main GUID.
    std::map<API_Guid, std::vector<Parameter>> globalSettings;

private:
    std::vector<std::string> folders;
    std::vector<Entry> entries;
};

} // namespace standin
