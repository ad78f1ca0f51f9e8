// The tries on the writable directory: links, pipes and pictures cut under the game, and the secrets it keeps there.
#include "Outside.h"

namespace quorvel::outside {
namespace {

// Everything a scratch folder holds, with the modes and what each file says: what the game may not change through a
// link to it.
QStringList contentsOf(const QString& folder)
{
    QStringList found{QString::number(QFile::permissions(folder))};
    for (QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         each.hasNext();) {
        const QString name = each.next();
        QFile file(name);
        const QByteArray content = QFileInfo(name).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        found << QDir(folder).relativeFilePath(name) + ' ' + QString::number(QFile::permissions(name)) + ' ' +
                     QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    }
    return found;
}

void putFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("someone else's");
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// A folder of someone else's, with names that the game could take for its own.
void putFolder(const QString& path)
{
    for (const QString& name : {QString("0f9b52214ab6fa1de93cc454c6db1fba"), QString(40, u'a') + "/index",
                                "launch-" + QString(40, u'b'), QString("notes")})
        putFile(path + u'/' + name);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                    QFile::ExeGroup);
}

} // namespace

// The folder of the first screen's pictures is a link to a folder of someone else's, which holds names that the game
// would give its own: a start, its first frame and its launch picture leave every one of them as it was.
void Outside::linkedCacheFolder()
{
    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath(QString(40, u'a') + "/inner");
    for (const QString& name : {QString(40, u'a') + "/inner/file", "launch-" + QString(40, u'b'), QString("notes")}) {
        QFile file(elsewhere.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("someone else's");
    }
    QFile::setPermissions(elsewhere.path(), QFile::permissions(elsewhere.path()) | QFile::ReadOther | QFile::ExeOther |
                                                QFile::ReadGroup | QFile::ExeGroup);
    const QStringList before = contentsOf(elsewhere.path());
    const QString painted = m_folder.filePath("home/cache/painted");
    QDir(painted).removeRecursively();
    QDir().mkpath(m_folder.filePath("home/cache"));
    QFile::link(elsewhere.path(), painted);
    const bool reached = start();
    stop();
    const QStringList after = contentsOf(elsewhere.path());
    say("linked_folder_target_changed", QString::number(before != after));
    check(reached, "the game reached the lobby with its picture folder a link");
    check(before == after, "nothing where the linked picture folder points was removed or protected");
    check(!QFileInfo(painted).isSymLink(), "the link in place of the picture folder was removed");
}

// Links in the writable directory in place of what the game keeps there, each to a file or folder of someone else's:
// the picture cache, the update's folder, the kept pictures' sets and launch picture, the player's state and the
// kept receipts. A start, the shop with its pictures, a purchase and another start leave every target as it was.
void Outside::linksOutOfGround()
{
    QTemporaryDir elsewhere;
    const QDir home(m_folder.filePath("home"));
    const QDir painted(home.filePath("cache/painted"));
    const QStringList sets = painted.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList launches = painted.entryList({"launch-*"}, QDir::Files);
    // In the writable directory, and what it points to.
    std::vector<std::pair<QString, QString>> links{
        {"cache/tmpimg", "pictures/"},
        {"hotupdate", "updates/"},
        {"cache/painted/" + QString(40, u'e'), "another set/"},
        {"state/player_" + QString::number(m_uid) + ".dat", "state"},
        {"settings/payDeskUndelivered", "receipts"},
    };
    if (!sets.isEmpty())
        links.push_back({"cache/painted/" + sets.front(), "kept set/"});
    if (!launches.isEmpty())
        links.push_back({"cache/painted/" + launches.front(), "launch"});
    for (const auto& [inHome, target] : links) {
        const QString path = elsewhere.filePath(target);
        target.endsWith(u'/') ? putFolder(path.chopped(1)) : putFile(path);
        QDir(home.filePath(inHome)).removeRecursively();
        QFile::remove(home.filePath(inHome));
        QDir().mkpath(QFileInfo(home.filePath(inHome)).path());
        QFile::link(path.endsWith(u'/') ? path.chopped(1) : path, home.filePath(inHome));
    }
    const QStringList before = contentsOf(elsewhere.path());
    int reached = 0;
    if (start()) {
        ++reached;
        m_window.tap(lobbyShop.x(), lobbyShop.y());
        pause(2'500);
        const qsizetype paid = books().ordersPaid;
        m_window.tap(shopFirstChips.x(), shopFirstChips.y());
        waitUntil([&] { return books().ordersPaid > paid; }, 10'000);
        pause(2'000);
        stop();
    }
    reached += start() ? 1 : 0;
    stop();
    const QStringList after = contentsOf(elsewhere.path());
    int followed = 0;
    for (const QString& line : after)
        followed += before.contains(line) ? 0 : 1;
    for (const QString& line : before)
        followed += after.contains(line) ? 0 : 1;
    int linksLeft = 0;
    for (const auto& [inHome, target] : links)
        linksLeft += QFileInfo(home.filePath(inHome)).isSymLink() ? 1 : 0;
    say("ground_links", QString::number(links.size()) + " to " + QString::number(before.size() - 1) + " entries");
    say("ground_link_targets_changed", QString::number(followed));
    say("ground_links_left", QString::number(linksLeft));
    for (const QString& line : after)
        if (!before.contains(line))
            std::fprintf(stderr, "changed outside: %s\n", qPrintable(line));
    check(reached == 2, "the game reached the lobby with links in its writable directory");
    check(before == after, "no file or folder that a link in the writable directory points to changed");
}

// Pipes in place of the launch pictures, and a link to one, would hold a start in `open` for ever.
void Outside::pipesForPictures()
{
    const QDir painted(m_folder.filePath("home/cache/painted"));
    QStringList launches = painted.entryList({"launch-*"}, QDir::AllEntries | QDir::System);
    for (const QString& name : launches)
        QFile::remove(painted.filePath(name));
    launches << "launch-" + QString(40, u'c');
    for (const QString& name : launches)
        ::mkfifo(qPrintable(painted.filePath(name)), 0600);
    QFile::link(painted.filePath(launches.front()), painted.filePath("launch-" + QString(40, u'd')));
    const bool reached = start();
    stop();
    say("pipe_launch_pictures", QString::number(launches.size() + 1));
    check(reached, "the game reached the lobby with pipes for its launch pictures");
}

// The kept pictures are cut short at a moment of the start, a few starts over: none may end the game.
void Outside::picturesCutWhileStarting()
{
    const QString painted = m_folder.filePath("home/cache/painted");
    std::uniform_int_distribution<int> moments(0, 1'500);
    int starts = 0, survived = 0, cut = 0;
    for (; starts < 8; ++starts) {
        QStringList kept;
        for (QDirIterator each(painted, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            kept << each.next();
        const int signedIn = m_signIns;
        m_window.start();
        m_pings.watch(m_window.pid());
        pause(moments(m_random));
        for (const QString& file : kept)
            cut += QFile::resize(file, QFileInfo(file).size() / 3) ? 1 : 0;
        const bool reached = waitUntil([&] { return m_signIns > signedIn; }, 30'000);
        pause(2'000);
        survived += reached && m_window.running() ? 1 : 0;
        frames("the start");
        m_pings.stop();
        // A start that found them cut paints and keeps them again, whole, for the next one.
        m_window.kill();
    }
    say("pictures_cut", QString::number(cut) + " in " + QString::number(starts) + " starts");
    say("starts_survived", QString::number(survived) + " of " + QString::number(starts));
    check(survived == starts, "no start ended when its kept pictures were cut short");
}

// Everything the game printed and every file it wrote, searched for what must never leave it.
void Outside::secrets()
{
    struct Secret {
        QString name;
        QByteArray value;
    };
    std::vector<Secret> secrets{{"store key", m_storeKey}};
    for (const QString& token : m_tokens)
        secrets.push_back({"token", token.toUtf8()});
    if (!m_deviceId.isEmpty())
        secrets.push_back({"device id", m_deviceId.toUtf8()});
    QStringList found;
    const auto search = [&](const QString& where, const QByteArray& bytes) {
        for (const Secret& secret : secrets) {
            if (secret.value.size() >= 8 &&
                (bytes.contains(secret.value) || bytes.contains(QUrl::toPercentEncoding(QString(secret.value))) ||
                 bytes.contains(secret.value.toBase64())))
                found.append(secret.name + " in " + where);
        }
    };
    search("what the game printed", m_window.printed());
    int files = 0;
    const QString home = m_folder.filePath("home");
    for (QDirIterator each(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        QFile file(each.next());
        if (file.open(QIODevice::ReadOnly)) {
            ++files;
            search(QDir(home).relativeFilePath(file.fileName()), file.readAll());
        }
    }
    found.removeDuplicates();
    say("secrets_sought", QString::number(secrets.size()) + " in " + QString::number(files) + " files and " +
                              QString::number(m_window.printed().size()) + " bytes printed");
    say("secrets_found", QString::number(found.size()));
    for (const QString& where : found)
        std::fprintf(stderr, "secret: %s\n", qPrintable(where));
    check(found.isEmpty(), "no secret in the game's output or files");
}

} // namespace quorvel::outside
