// What this install holds: the saved district, the folders that updates unpack into, and their versions.
#pragma once

#include <QString>

namespace quorvel {

struct Services;

// Ends in a slash.
QString hotUpdateDirectory(const Services& services);

// The first step of every start, and of the restart: district, base search paths, versions.
void initStartUp(Services& services);
void restoreDistrict(Services& services);
// Of the language packs, and of the client where an update has raised it.
void readVersions(Services& services);
void addLanguageSearchPaths(Services& services);

} // namespace quorvel
