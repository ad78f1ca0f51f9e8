// What this install holds: the saved district, the folders that updates unpack into, and their versions.
#pragma once

#include "platform/Zip.h"

#include <QString>

namespace quorvel {

struct Services;

// Ends in a slash.
QString hotUpdateDirectory(const Services& services);

// What the shipped archives, an update and a language pack may install: pictures, sounds, fonts and texts. Anything
// else that an archive carries (a page, a layout, a program) is left out of it.
ZipLimits installableKinds();

// The first step of every start, and of the restart: district, base search paths, versions.
void initStartUp(Services& services);
void restoreDistrict(Services& services);
// Of the language packs, and of the client where an update has raised it.
void readVersions(Services& services);
void addLanguageSearchPaths(Services& services);

} // namespace quorvel
