/*
 * Covers the way of a remote picture from its address through the cache file to the widget that
 * shows it, then uploads, named downloads and the marks around a head. Most tests queue loads, let
 * finishRequests run them out, and compare the labels gathered in seen, the files on disk or the
 * colours on the stage. The tests at the end that need no stage check picture types, blur weights
 * and VIP levels by value.
 */
#include "PictureFixture.h"

#include "platform/Files.h"
#include "ui/HeadUtils.h"
#include "ui/PictureFiles.h"
#include "ui/ShaderUtils.h"
#include "ui/VipMarks.h"
#include "ui/kit/UiDownLoadMng.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Pictures : PictureFixture {
    // Adds one entry to seen for each answer: the label with ok, with the HTTP status if there is
    // no error text, or with error. A missing page under the label gone reads gone:404.
    void load(const LoadId& id, const QString& url, const QString& label)
    {
        loader.loadAndCacheImage(this, id, url, [this, label](const LoadedImage& image) {
            seen.append(label + (image.ok() ? ":ok" : image.error.isEmpty() ? ':' + asText(image.status) : ":error"));
        });
    }

    Node seatAt(Point position)
    {
        const Node seat = scene.add<Node>();
        seat.setPosition(position);
        return seat;
    }

    HeadUtils heads{*this, stage};
    // Refers to the loader inside heads, so heads has to be declared first.
    ImageLoader& loader = heads.loader;
    QStringList seen;
};

TEST_F(Pictures, FetchesAnAddressOnceAndThenAnswersFromTheFile)
{
    load(1, red, "a");
    load("rank1", red, "b");
    finishRequests();
    // The cache file is named after the MD5 of the address and holds the bytes as they were
    // served.
    EXPECT_EQ(files::read(loader.DEFAULT_TMP_DIR + files::md5(red)), pngOf(Qt::red));
    load(1, red, "c");
    // The third answer is there without waiting for requests, as it comes from the file.
    EXPECT_THAT(seen, ElementsAre("a:ok", "b:ok", "c:ok"));
    EXPECT_EQ(web.requests.size(), 1);
}

TEST_F(Pictures, ASlotsNewerLoadDropsItsOlderOneUnlessItIsInvalid)
{
    load(1, red, "old");
    load(1, blue, "new");
    load(1, "http://", "short");
    finishRequests();
    // The address without a host is answered at once with status 0 and leaves the load of blue in
    // place. Blue had already taken the slot from red, which therefore reports nothing.
    EXPECT_THAT(seen, ElementsAre("short:0", "new:ok"));
    // Only red's answer was dropped; its download still reached the cache.
    EXPECT_TRUE(files::isFileExist(loader.cachePathOf(red)));
}

TEST_F(Pictures, KeepsNothingOfAFailedLoad)
{
    // One byte over the limit.
    web.serve("/heavy.png", QByteArray(ImageLoader::maxBytes + 1, 'x'));
    // One colour at one bit a pixel packs into a small file, so this case is about the picture's
    // dimensions and not its bytes.
    web.serve("/vast.png", pngOf(Qt::color0, {5000, 5000}, QImage::Format_Mono));
    for (const QString name : {"gone", "junk", "heavy", "vast"})
        load(name, web.url('/' + name + ".png"), name);
    load(2, "file:///etc/passwd", "file");
    finishRequests();
    // Unordered, since the replies may finish in a different order from the loads.
    EXPECT_THAT(seen, UnorderedElementsAre("gone:404", "heavy:error", "vast:error", "file:error"));
    EXPECT_TRUE(QDir(loader.DEFAULT_TMP_DIR).isEmpty());
}

// A damaged file, and a picture behind more bytes than any download brings, which is not read in.
TEST_F(Pictures, ADamagedOrOversizedCacheFileIsFetchedAgainNextTime)
{
    const std::pair<QString, QByteArray> cases[] = {
        {red, "damaged"}, {blue, pngOf(Qt::blue, {80, 40}) + QByteArray(ImageLoader::maxBytes, '\0')}};
    for (const auto& [url, content] : cases) {
        seen.clear();
        // Returns once the file is on disk, so the load that follows is sure to find it.
        files::write(loader.cachePathOf(url), content, files::Lasting::OldOrNew, files::Returns::OnDisk);
        load(1, url, "first");
        load(1, url, "second");
        finishRequests();
        // The bad file yields no answer of its own, and the second load ends with a good picture.
        EXPECT_THAT(seen, ElementsAre("second:ok")) << url.toStdString();
    }
}

TEST_F(Pictures, TheOwnHeadIsFiledUnderTheAddressInThePlayerRecord)
{
    userInfo.uid = 7;
    userInfo.headIcon = blue;
    load(7, red, "own");
    finishRequests();
    // The slot is the player's own uid, so the bytes fetched from red are filed under blue, the
    // address in the record.
    EXPECT_THAT(QDir(loader.DEFAULT_TMP_DIR).entryList(QDir::Files), ElementsAre(files::md5(blue)));
}

TEST_F(Pictures, EveryWidgetGetsItsLatestHeadCutRound)
{
    const Node first = seatAt({200, 200}), second = seatAt({500, 200}), reseated = seatAt({800, 200});
    const Node gone = seatAt({});
    for (const Node& seat : {first, second, reseated, gone})
        heads.GetUserIcon(7, blue, seat, 0.5, {});
    // Gives the third seat to another player while the first head is still loading; the late
    // picture must not land on it.
    heads.GetUserIcon(8, "", reseated, 0.5, {});
    gone.remove();
    finishRequests();

    // The head is a circle around the seat. 45 along one axis is inside it; 45 along both is about
    // 64 from the centre and outside.
    EXPECT_EQ(colourAt({200, 245}), QColor(Qt::blue));
    EXPECT_EQ(colourAt({545, 200}), QColor(Qt::blue));
    EXPECT_NE(colourAt({545, 245}), QColor(Qt::blue));
    EXPECT_NE(colourAt({800, 200}), QColor(Qt::blue));
    heads.GetUserIcon(7, blue, reseated, 0.5, {});
    // A new head takes the place of the one before instead of being stacked on it.
    EXPECT_EQ(reseated.children().size(), 1);
}

TEST_F(Pictures, DownloadsIntoAPictureOrShowsTheDefault)
{
    // A bare name such as blue is completed from this server address; the size 80 by 40 below
    // shows that blue.png was found.
    gameData.setGameData("server", Json(QJsonObject{{"ADDRESS_FACE", web.url("/")}}));
    const auto loaded = scene.add<Picture>(), failed = scene.add<Picture>();
    heads.download("blue", HeadUtils::faceFolder, loaded, {}, [this] { seen.append("loaded"); });
    heads.download(web.url("/gone.png"), failed, "head_icon.png", [this] { seen.append("failed"); });
    finishRequests();
    // The callback runs for the picture that loaded. The failed one only gets its default.
    EXPECT_THAT(seen, ElementsAre("loaded"));
    EXPECT_EQ(loaded.size(), Size(80, 40));
    EXPECT_EQ(failed.picture(), "head_icon.png");
}

TEST_F(Pictures, SizesAndRoundsASpriteAndReportsOneThatHasGone)
{
    const auto sprite = scene.add<Picture>(), gone = scene.add<Picture>();
    sprite.setPosition(200, 200);
    for (const Picture& each : {sprite, gone}) {
        heads.setSpriteByUrl(each, 1, red, {.width = 200, .height = 100, .radius = CornerRadii{.topLeft = 40}}, this,
                             [this](auto result) { seen.append(asText(int(result))); });
    }
    gone.remove();
    finishRequests();
    // 1 is the result for the sprite that got its picture, 3 for the one removed before the reply.
    EXPECT_THAT(seen, ElementsAre("1", "3"));
    // The sprite covers 100 to 300 by 150 to 250, so this point lies 8 inside the square top right
    // corner.
    EXPECT_EQ(colourAt({292, 242}), QColor(Qt::red));
    // The arc of radius 40 has its centre at (140, 210). This point is 34 away on both axes, about
    // 48 in all, and so is cut off.
    EXPECT_NE(colourAt({106, 244}), QColor(Qt::red));
    setSpriteBorderRadius(sprite, {});
    EXPECT_EQ(colourAt({106, 244}), QColor(Qt::red));
}

TEST_F(Pictures, AnUploadChangesTheHeadOnlyWhenTheReplyNamesAFile)
{
    userInfo = {.uid = 7, .headIcon = "old", .token = "secret"};
    const QString path = device.deployment.writablePath("me.png");
    files::write(path, "pixels", files::Lasting::OldOrNew, files::Returns::OnDisk);
    // Records the head as it stands when the signal comes, which proves that the record is changed
    // first.
    heads.headUploaded.listen(this, [this] { seen.append(userInfo.headIcon); });
    // No file name, no JSON, and a file name under an error status all leave the head alone. Only
    // the last reply counts.
    const std::pair<QByteArray, int> replies[] = {{R"({"data": {}})", 200},
                                                  {"<html>", 200},
                                                  {R"({"data": {"file": "refused"}})", 500},
                                                  {R"({"code": 1, "data": {"file": "new"}})", 200}};
    for (const auto& [body, status] : replies) {
        // Checked before each reply, so it judges the one before it.
        EXPECT_EQ(userInfo.headIcon, "old");
        web.serve("/api.php", body, status);
        heads.sendData(path);
        finishRequests();
    }
    EXPECT_THAT(seen, ElementsAre("new"));
    EXPECT_THAT(web.requests.last().body.toStdString(),
                testing::ContainsRegex("\"file\".*pixels.*user.upload.*secret.*\"uid\"\\s*7.*\"dir\"\\s*face"));
}

TEST_F(Pictures, ANamedDownloadKeepsOnlyPicturesAndStaysInItsDirectory)
{
    UiDownLoadMng downloads(*this, web.url(""));
    const QString directory = device.deployment.writablePath("props/");
    const auto target = scene.add<Picture>();
    // A name that leads out of the directory is refused at once, before anything is fetched.
    EXPECT_FALSE(downloads.downLoad({directory, "../a.png", red, target}));
    EXPECT_TRUE(downloads.downLoad({directory, "a.png", blue, target}));
    // The callback runs even though the content is no picture and no b.png is kept.
    downloads.downLoadLty(this, {directory, "b.png", web.url("/junk.png"), {}, [this] { seen.append("ended"); }});
    downloads.uploadFile(this, red, "raw bytes");
    finishRequests();
    EXPECT_EQ(target.size(), Size(80, 40));
    EXPECT_THAT(seen, ElementsAre("ended"));
    // The picture is written on the writer's thread; the disk is looked at once it is there.
    files::finishWrites();
    EXPECT_THAT(QDir(directory).entryList(QDir::Files), ElementsAre("a.png"));
    EXPECT_THAT(web.requests, testing::Contains(testing::Field(&StubWebServer::Request::body, "raw bytes")));
}

TEST(PictureFiles, ASignatureAloneIsNoPicture)
{
    // The TIFF entries give their length because a zero byte would otherwise end the text early.
    // The dots are filler, as in the four length bytes of RIFF.
    const std::pair<QByteArray, QString> signatures[] = {{"\x89PNG\r\n\x1A\n", "png"},
                                                         {"\xFF\xD8..", "jpg"},
                                                         {QByteArray("MM\0*", 4), "tiff"},
                                                         {QByteArray("II*\0", 4), "tiff"},
                                                         {"RIFF....WEBP", "webp"}};
    for (const auto& [bytes, type] : signatures) {
        EXPECT_FALSE(files::getPicType(bytes));
        // One byte after the signature is enough for the type to be named.
        EXPECT_EQ(files::getPicType(QByteArray(bytes + '.')), type);
    }
}

TEST(ImageEffects, BlurSpreadsAPointByTentWeightsAndIsOpaque)
{
    QImage image(21, 21, QImage::Format_ARGB32);
    image.fill(0);
    image.setPixel(10, 10, qRgb(255, 0, 0));
    const QImage result = blurred(image, image.size());
    // The values fit weights of 4, 3, 2, 1 at distances 0, 2, 4, 6, which add up to 16 over both
    // sides. The centre keeps 255 * 4/16 * 4/16, about 16.
    EXPECT_EQ(result.pixel(10, 10), qRgb(16, 0, 0));
    // The last step of the tent: 255 * 1/16 * 4/16 is about 4.
    EXPECT_EQ(result.pixel(16, 10), qRgb(4, 0, 0));
    // Odd distances fall between the steps and get nothing.
    EXPECT_EQ(result.pixel(11, 10), qRgb(0, 0, 0));
    EXPECT_EQ(result.pixel(18, 10), qRgb(0, 0, 0));
}

TEST(VipMarks, TellsActiveExpiredAndNeverApart)
{
    // Where the second number is 0 the level reads as 0 and the expired title is used. An empty
    // Vip gives -1 and no title at all.
    const struct {
        Vip vip;
        int level;
        QString title, headTitle;
    } cases[] = {{{2, 1}, 2, "Hall/common/icon_Vip_Title_2.png", "common/icon_Vip_Title_2.png"},
                 {{5, 1}, 5, "", "common/icon_Vip_Title_3.png"},
                 {{0, 1}, 0, "", "none"},
                 {{2, 0}, 0, "Hall/common/icon_Vip_Title_0.png", "common/icon_Vip_Title_0.png"},
                 {{}, -1, "none", "none"}};
    for (const auto& [vip, level, title, headTitle] : cases) {
        EXPECT_EQ(getVipLevel(vip), level);
        // None stands for no value, which differs from an empty title.
        EXPECT_EQ(getVipStr(vip).value_or("none"), title);
        EXPECT_EQ(getVipHeadTitleStr(vip).value_or("none"), headTitle);
    }
    std::vector<int> marks;
    for (const int level : {0, 3, 4, 6, 7, 9, 10})
        marks.push_back(svipMarkIndex(level, true));
    // Levels share marks in bands: 4 and 6 have mark 2, 7 and 9 have mark 3, and 10 has its own.
    EXPECT_THAT(marks, ElementsAre(0, 1, 2, 2, 3, 3, 4));
}

TEST_F(Pictures, DrawsHeadsWithTheirMarks)
{
    scene.add<Picture>("room/").setSize({2560, 1440});
    for (int index = 0; index < 5; ++index) {
        const Node seat = seatAt({160.0 + index * 240, 360});
        heads.GetUserIcon(index, "", seat, 0.77, {});
        seat.addChild(getHeadSVipLv(stage, std::array{0, 2, 5, 8, 10}[index], true, {0, -90}, 1));
        // There are title pictures up to 3 here, so the last two seats share one.
        seat.add<Picture>(fill("Hall/common/icon_Vip_Title_%d.png", std::min(index, 3))).setPosition(50, 66);
    }
    EXPECT_THAT(hands.texts(), ElementsAre("0", "2", "5", "8", "10"));
    hands.savePicture("heads");
}

} // namespace
} // namespace quorvel
