#pragma once

#include "io/Location.hpp"

/// The menu command "Load library / start toolbar", but for showing the palette: checks for an update, adds the object
/// library to the project and tells it the texture folder. A library that cannot be loaded gives an alert.
void LoadLibraryAndStart();

/// Makes the object library's own "textures" the texture folder and writes its path to the report window.
void SetDefaultTextureFolder();

/// Tells the tile objects where their textures are, through the global parameter "texturesPath". A path that does not
/// fit leaves the parameter as it is, and the report window says so.
void UpdateLibraryGlobalSettings();

/// While this is true, loading the library keeps the user's texture folder.
bool IsTextureFolderChosen();
void SetTextureFolderChosen(bool chosen);

/// The palette's "Texture folder": a newly chosen folder joins the project's libraries at once, and reaches
/// "texturesPath" when the library is next loaded.
void ChooseTextureFolderCommand();

/// True when the user chose another folder than the current texture folder.
bool ChooseTextureFolder();

/// Runs the folder dialog, preset to `folder`. True, with the choice stored there, when the user confirmed.
bool ShowTextureFolderDialog(IO::Location* folder);
