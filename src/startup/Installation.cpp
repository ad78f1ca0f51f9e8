/*
 * Decides which resource files win and which versions the game reports. Search paths are only ever
 * appended, and earlier ones come first, so the order of calls sets the precedence. The versions
 * are looked up through those paths, which therefore have to be in place before readVersions. The
 * language folders depend on the configured language, so the district is restored before they are
 * added.
 */
#include "startup/Installation.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "services/Services.h"

#include <QVersionNumber>

namespace quorvel {
namespace {

// The packaged "res/" itself is never listed: the lookup always ends there, so that every update wins over it.
QString packaged(const QString& folder)
{
    return ":/" + folder;
}

// Of two equal paths the earlier one stays, so adding the same directories again changes nothing.
void appendSearchPaths(Services& services, const QStringList& directories)
{
    QStringList paths = services.device.resources.searchPaths() + directories;
    paths.removeDuplicates();
    services.device.resources.setSearchPaths(paths);
    services.log.d("search paths:", paths.join(", "));
}

// A file that is missing, unreadable or not JSON ends as an empty value, which leaves the fallback
// to the caller.
Json versionIn(const Resources& resources, const QString& fileName)
{
    const auto path = resources.find(fileName);
    const auto content = path ? files::read(*path) : std::nullopt;
    return Json::parse(content.value_or(QByteArray())).value_or(Json())["version"];
}

} // namespace

QString hotUpdateDirectory(const Services& services)
{
    return services.device.deployment.writablePath("hotupdate/");
}

ZipLimits installableKinds()
{
    return {.kinds = QStringList{"png", "jpg", "jpeg", "webp", "svg", "mp3", "ogg", "wav", "ttf", "otf", "fnt", "json",
                                 "txt", "csv", "plist", "exportjson"}};
}

void initStartUp(Services& services)
{
    restoreDistrict(services);
    const QString updates = hotUpdateDirectory(services);
    appendSearchPaths(services, {updates + "res/", updates + "res/main/", packaged("res/main/")});
    readVersions(services);
}

void restoreDistrict(Services& services)
{
    const auto district = services.gameData.getGameData<QString>("district");
    // Nothing has been saved yet, so the configured district and language stay as they are.
    if (district.isEmpty())
        return;
    services.publicUtils.setMyDistrict(district);
    services.publicUtils.setLanguageByDistrict(district);
}

void readVersions(Services& services)
{
    Config& config = services.config;
    const Resources& resources = services.device.resources;
    config.LAN_PACK_VERSION = versionIn(resources, "languagePackConf.json").intOr(config.LAN_PACK_VERSION);

    // The program cannot change its own version, and would otherwise be offered the same update for ever.
    const auto updated = QVersionNumber::fromString(versionIn(resources, "version.json").text());
    // Compared number by number, so 1.10.0 counts as newer than 1.9.0, which a comparison of texts
    // would deny. An older version on disk never lowers the configured one.
    if (updated > QVersionNumber::fromString(config.CLIENT_VERSION))
        config.CLIENT_VERSION = updated.toString();
}

void addLanguageSearchPaths(Services& services)
{
    const QString language = languageName(services.config.language);
    // The reference is to the config field itself, so this line both publishes the root and names
    // it for the list below.
    const QString& root = services.config.RESOURCE_ROOT = "res/" + language + u'/';
    const QStringList folders{root,
                              root + "Hall/",
                              "games/",
                              "games/zjh/res/" + language,
                              "games/Hundreds/res/" + language,
                              "games/dzpk/res/" + language};
    // Two passes, so that all the update folders come before all the packaged ones: a file in the
    // updates' "games/" wins even over one in the packaged language root.
    QStringList directories;
    for (const QString& folder : folders)
        directories.append(hotUpdateDirectory(services) + folder);
    for (const QString& folder : folders)
        directories.append(packaged(folder));
    appendSearchPaths(services, directories);
}

} // namespace quorvel
