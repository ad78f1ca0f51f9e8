/*
 * Checks how names are looked up in two search paths, update before shipped, inside a temporary
 * directory that each test fills for itself.
 */
#include "platform/Resources.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace quorvel {
namespace {

struct ResourcesTest : ::testing::Test {
    ResourcesTest() { resources.setSearchPaths({home.filePath("update"), home.filePath("shipped")}); }

    // The file is closed when this returns, so its content is on disk before a lookup reads it.
    QString write(const QString& name, const QByteArray& content = {})
    {
        QDir().mkpath(QFileInfo(home.filePath(name)).path());
        QFile file(home.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir home;
    Resources resources;
};

TEST_F(ResourcesTest, TheEarlierPathWinsWhateverTheSuffixOnceCachesArePurged)
{
    const QString shipped = write("shipped/game/felt.png");
    EXPECT_EQ(resources.findByStem("game/felt.png", {"png", "svg"}), shipped);
    // The svg suffix is second in the list, yet this file wins: the order of paths counts before
    // that of suffixes.
    const QString updated = write("update/game/felt.svg");
    resources.purge();
    EXPECT_EQ(resources.findByStem("game/felt.png", {"png", "svg"}), updated);
}

TEST_F(ResourcesTest, ANameCannotLeaveTheSearchPaths)
{
    write("update/inside.json");
    // This file exists, one level above both paths, so only its name can be the reason for
    // refusal.
    const QString secret = write("secret.json");
    EXPECT_FALSE(resources.find("../secret.json"));
    EXPECT_FALSE(resources.find(secret));
}

TEST_F(ResourcesTest, TablesMergeByKey)
{
    write("update/prices/a.json", R"({"tea": 2})");
    write("shipped/prices/a.json", R"({"tea": 1, "rice": 3})");
    const auto prices = resources.table("prices");
    // Both files have tea and the update's 2 wins; rice is only in the shipped one and survives.
    EXPECT_EQ(prices["tea"].integer(), 2);
    EXPECT_EQ(prices["rice"].integer(), 3);
}

} // namespace
} // namespace quorvel
