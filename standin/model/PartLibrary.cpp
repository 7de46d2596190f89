/*
 * Collects library parts from folders and hands out indices that start at 1. AddFolder lists and
 * sorts the candidate files, and AddFile parses each one and files it either as global settings or
 * as a placeable entry. Entries are only ever appended, so an index keeps its meaning once it is
 * given.
 */
#include "model/PartLibrary.hpp"

#include "input/Input.hpp"

#include <filesystem>
#include <set>

namespace standin {
namespace {

namespace fs = std::filesystem;

/// A user may choose any folder, so whatever is far too large for a description is not read.
constexpr std::uintmax_t kLargestDescription = 1U << 20U;

bool MayBeDescription(const fs::path& file)
{
    std::error_code error;
    // When the size cannot be read, file_size returns the largest value of its type, so the file
    // is refused.
    return (file.extension() == ".json" || file.extension() == ".gsm") && fs::is_regular_file(file, error) &&
           fs::file_size(file, error) <= kLargestDescription;
}

API_Guid MainGuid(std::string_view identifier)
{
    // Keeps the text up to and including the first closing brace: "{A}-{B}" gives "{A}".
    return GS::Guid(identifier.substr(0, identifier.find('}') + 1)).ToApiGuid();
}

} // namespace

bool PartLibrary::AddFolder(const std::string& folder)
{
    if (std::find(folders.begin(), folders.end(), folder) != folders.end())
        return true;

    std::set<fs::path> files; // sorted, so that the indices do not depend on the file system
    std::error_code error;
    for (fs::directory_iterator item(folder, error); !error && item != fs::directory_iterator(); item.increment(error))
        if (MayBeDescription(item->path()))
            files.insert(item->path());
    // Nothing has been loaded yet, so a listing that breaks off leaves the library as it was.
    if (error)
        return false;

    for (const fs::path& file : files) {
        try {
            AddFile(file.string(), ReadFile(file));
        } catch (const InputError&) {
            // A file that cannot be read describes no part.
        }
    }
    folders.push_back(folder);
    return true;
}

void PartLibrary::AddFile(const std::string& file, std::string_view content)
{
    std::optional<LibraryPart> part = ParsePartDescription(content);
    if (!part)
        return;
    // try_emplace keeps an object that is already there, so loading it again does not reset its
    // current values.
    if (part->global)
        globalSettings.try_emplace(MainGuid(part->identifier), std::move(part->parameters));
    else if (IndexOf(part->identifier) == 0)
        entries.push_back({std::move(*part), file});
}

UInt32 PartLibrary::IndexOf(std::string_view identifier) const
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.part.identifier == identifier; });
    return found != entries.end() ? static_cast<UInt32>(found - entries.begin()) + 1 : 0;
}

// The pointer leads into a vector, so it holds only until another part is added.
const PartLibrary::Entry* PartLibrary::Find(UInt32 index) const
{
    return index >= 1 && index <= entries.size() ? &entries[index - 1] : nullptr;
}

} // namespace standin
