/*
 * Brings the tile object library into the project and keeps its texture path up to date. The
 * texture folder and the mark that the user chose it live in two variables of this file, which
 * loading, the folder dialog and the settings update share. Loading picks the default folder only
 * while that mark is unset, and then writes the path into the project's global settings. The
 * folder must therefore be set before the settings are updated.
 */
#include "operation/ObjectLibrary.hpp"

#include "dg/Dialogs.hpp"
#include "host/Messages.hpp"
#include "host/Owners.hpp"
#include "io/FileTypeManager.hpp"
#include "operation/TileParts.hpp"
#include "update/UpdateCheck.hpp"

#include <algorithm>

namespace {

constexpr const char* kLibraryFolderName = "movra_Mosaro";
constexpr const char* kTextureFolderName = "textures";
constexpr std::string_view kGlobalSettingsGuid = "{2DCAFC99-093C-4B1E-9894-B68B8BC6DA02}";
constexpr std::string_view kTexturesPathParameter = "texturesPath";
constexpr const char* kPathTooLong =
    "The path of the texture folder is longer than 255 characters, so the library keeps its previous texture folder.";

IO::Location textureFolder;
bool textureFolderChosen = false;

/// The project's library global settings; without entries when they could not be read.
class LibraryGlobalSettings : NonCopyable {
public:
    // A failed read resets the record, so that neither the search nor the destructor works on
    // half-filled data.
    LibraryGlobalSettings()
    {
        if (HostApi_Environment_GetLibGlobalSettings(&settings) != NoError)
            settings = {};
    }

    ~LibraryGlobalSettings()
    {
        // The parameter lists go first, because their handles are stored inside the entries that
        // are released after them.
        for (API_LibGlobalEntry& entry : Entries())
            HostApi_Dispose_AddPars(&entry.parameters);
        BMKillHandle(&settings.entries);
    }

    /// The first entry of that settings object, or null.
    const API_LibGlobalEntry* Find(const API_Guid& guid) const
    {
        for (const API_LibGlobalEntry& entry : Entries()) {
            if (entry.guid == guid)
                return &entry;
        }
        return nullptr;
    }

    // Changes made through an entry's handles stay in this copy until this call hands it to the
    // host.
    void WriteBack() { HostApi_Environment_ChangeLibGlobalSettings(&settings); }

private:
    std::span<API_LibGlobalEntry> Entries() const { return GS::HandleItems<API_LibGlobalEntry>(settings.entries); }

    API_LibGlobalSettings settings;
};

GS::UniString PathOf(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path;
}

/// Nothing when the host does not tell where the add-on is: the bare name would mean a folder in whatever the working
/// directory happens to be.
std::optional<IO::Location> LibraryFolder()
{
    IO::Location folder;
    if (HostApi_AddOn_GetOwnLocation(&folder) != NoError)
        return std::nullopt;
    // The add-on's location ends in its own file name. Dropping that leaves its folder, so the
    // library is looked for beside the add-on.
    folder.DeleteLastLocalName();
    folder.AppendToLocal(IO::Name(kLibraryFolderName));
    return folder;
}

bool LoadObjectLibrary()
{
    const std::optional<IO::Location> folder = LibraryFolder();
    if (!folder || HostApi_Environment_AddLibraries(*folder) != NoError)
        return false;
    // Adding the folder is not proof enough: the library counts as loaded only if the wall tile
    // object can be found.
    API_LibPartRecord wallTile = LibPartNamed(kWallTileIdentifier);
    return SearchLibPart(wallTile) == NoError;
}

/// False, with the value untouched, when the text and its terminating zero do not fit.
bool SetText(API_AddParType& parameter, const GS::UniString& text)
{
    const std::u16string& units = text.Utf16();
    // Equal length is refused too, because the terminating zero needs a place. An array of 256
    // units takes a text of 255 but not one of 256.
    if (units.size() >= parameter.text.size())
        return false;
    // Clearing the whole array supplies the terminating zero and removes the tail of a longer
    // earlier text.
    parameter.text = {};
    std::copy(units.begin(), units.end(), parameter.text.begin());
    return true;
}

} // namespace

void LoadLibraryAndStart()
{
    CheckForUpdate();
    if (!LoadObjectLibrary()) {
        ShowMessage(Message::LibraryLoadFailed);
        return;
    }
    // A folder that the user chose survives a repeated load; otherwise the default is set again
    // each time.
    if (!IsTextureFolderChosen())
        SetDefaultTextureFolder();
    UpdateLibraryGlobalSettings();
}

void SetDefaultTextureFolder()
{
    // Without a known add-on location the current texture folder stays as it was.
    std::optional<IO::Location> folder = LibraryFolder();
    if (!folder)
        return;
    folder->AppendToLocal(IO::Name(kTextureFolderName));
    HostApi_Report_Write(PathOf(*folder), false);
    textureFolder = *folder;
}

void UpdateLibraryGlobalSettings()
{
    // No folder is known yet, which is no reason to erase the one that the project has.
    if (textureFolder == IO::Location())
        return;
    LibraryGlobalSettings settings;
    const API_LibGlobalEntry* entry = settings.Find(GS::Guid(kGlobalSettingsGuid).ToApiGuid());
    if (entry == nullptr)
        return;

    for (API_AddParType& parameter : GS::HandleItems<API_AddParType>(entry->parameters)) {
        if (parameter.Name() == kTexturesPathParameter && !SetText(parameter, PathOf(textureFolder))) {
            HostApi_Report_Write(kPathTooLong, false);
            // Leaving before WriteBack drops the whole copy, including records already changed in
            // this loop.
            return;
        }
    }
    settings.WriteBack();
}

bool IsTextureFolderChosen()
{
    return textureFolderChosen;
}

void SetTextureFolderChosen(bool chosen)
{
    textureFolderChosen = chosen;
}

void ChooseTextureFolderCommand()
{
    if (ChooseTextureFolder())
        HostApi_Environment_AddLibraries(textureFolder);
}

bool ChooseTextureFolder()
{
    // The dialog works on a copy, so cancelling leaves the shared folder untouched. Confirming the
    // current folder counts as no choice and does not set the mark.
    IO::Location candidate = textureFolder;
    if (!ShowTextureFolderDialog(&candidate) || candidate == textureFolder)
        return false;
    textureFolder = candidate;
    SetTextureFolderChosen(true);
    return true;
}

bool ShowTextureFolderDialog(IO::Location* folder)
{
    if (folder == nullptr)
        return false;
    const FTM::FileTypeManager fileTypes("MyManager");
    DG::FolderDialog dialog;
    dialog.SetFolder(*folder);
    if (!dialog.Invoke())
        return false;
    *folder = dialog.GetFolder();
    return true;
}
