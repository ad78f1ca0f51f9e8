// The tour: a picture of every scene and dialog, in English and in Thai, and of every scene and of everything at a
// table at two more screen shapes; each game and each of the player's ways around the tables at its telling moments. It
// fails on a text that overflows its box, on a bound route that it never opened and on a listed moment that it never
// reached. Pictures go to $QUORVEL_PICTURES as <screen>-<en|th>-<width>x<height>.png, a moment's under the moment's
// name. $QUORVEL_TOUR_FLOW names the one flow to walk, for a look at its moments alone, and $QUORVEL_TOUR_SIZE
// ("1280x720") the one screen shape to walk the flows at.

#include "Crawler.h"
#include "Flows.h"
#include "Regulars.h"
#include "routes/Backpack.h"
#include "routes/Engagement.h"
#include "routes/Friends.h"
#include "routes/Login.h"
#include "routes/Scenes.h"
#include "routes/Settings.h"
#include "routes/Share.h"
#include "routes/Shop.h"
#include "routes/StartUp.h"
#include "routes/Tips.h"
#include "routes/Transfer.h"
#include "routes/Vip.h"
#include "server/SignIn.h"
#include "server/StartUp.h"
#include "ui/Builders.h"

#include <algorithm>
#include <set>

namespace quorvel {
namespace {

struct Shape {
    QSize frame;
    // Only scenes, and what is at a table, are taken at the other shapes.
    bool everything;
};

constexpr std::array shapes{Shape{{1280, 720}, true}, Shape{{2160, 1080}, false}, Shape{{2048, 1536}, false}};

// A scene that has just been entered is taken again once it has slid in.
constexpr Millis settledScene = 1200ms;

struct Sample {
    std::function<void(Services&)> show;
    // Shown in the lobby of a signed-in player, for a screen that shows only what the server answers it.
    bool signedIn = false;
};

// A dialog shown with a record such as its callers give.
template <class Data>
std::pair<const QString, Sample> dialog(Route<Data> route, Data data = {}, bool signedIn = false)
{
    return {route.path, {[route, data](Services& services) { services.dialogs.showDialog(route, data); }, signedIn}};
}

// Routes that no screen opens yet, or that the tour's taps cannot reach, shown with a record such as their callers
// will give. One that nothing binds yet is passed over, and is taken here once its screen is bound.
const std::map<QString, Sample>& samples()
{
    static const std::map<QString, Sample> table{
        dialog(routes::ShopRecord),
        dialog(routes::DailySpecials, OfferData{.data = {.desc = {"66.7%", "Today only", "1,000,000", "35"},
                                                         .gid = "4002",
                                                         .money = "35",
                                                         .local_name = "Daily special"}}),
        // The banker's want of chips, as the table's report of it gives its code.
        dialog(routes::QuickBaiRenShopView, 110, true),
        dialog(routes::PurchaseRecord),
        dialog(routes::PoChanView, std::optional<PoChanData>({.gold = 20000, .cur = 1, .count = 3})),
        dialog(routes::QuickShopView, QuickShopData{.offer = QuickOffer{.money = "35", .coins = 1500000, .gid = "7"}}),
        dialog(routes::VipUpdateLayer, {}, true),
        dialog(routes::VipRenewLayer,
               std::optional<VipRenewData>({.vip = {.gid = "31",
                                                    .money = "99",
                                                    .exp_day = "30",
                                                    .dis = "8",
                                                    .gold = 200000,
                                                    .loginGold = 5000,
                                                    .magicProp = 10},
                                            .level = 2,
                                            .day = 12}),
               true),
        dialog(routes::VipLoginLayer,
               std::optional<VipLoginReward>({.gold = 61'000, .login_gold = "60000", .login_add_gold = "1000"})),
        dialog(routes::SVipView, SVipData{.isShopEnter = true}),
        dialog(routes::ExchangeAddressView),
        dialog(routes::ExchangeRecordView),
        dialog(routes::BackpackLayer, BackpackData{.renameItemCb = [](bool) {}, .onShowCb = [] {}}),
        dialog(routes::TransCoinLayer, TransCoinData{.gold = 2500000, .otherId = 100234, .niceName = "Somchai"}),
        dialog(routes::ToolReward, ToolRewardData{.config = {.prop_img = "prop/1.png", .prop_num = 5000}}),
        dialog(routes::RankView, {}, true),
        dialog(routes::RankHelp),
        dialog(routes::FriendTalkView, FriendTalkData{.uid = 100234, .nick = "Somchai"}, true),
        dialog(routes::GameShareLayer,
               ShareData{.sharetype = 3,
                         .xrowwintime = 3,
                         .xrowwin = 900'000,
                         .cardtype = 11,
                         .cardlist = {Card::of(0, 1), Card::of(1, 1), Card::of(3, 1)},
                         .winmoney = 2'400'000},
               true),
        dialog(routes::ShareWinLayer, ShareData{.sharetype = 1, .xrowwintime = 5, .xrowwin = 1'250'000}, true),
        dialog(routes::ShareCardTypeLayer,
               ShareData{.sharetype = 2,
                         .cardtype = 11,
                         .cardlist = {Card::of(0, 1), Card::of(1, 1), Card::of(3, 1)},
                         .winmoney = 2'400'000,
                         .beatnum = 4},
               true),
        dialog(routes::ShareWinAndCTLayer,
               ShareData{.sharetype = 3,
                         .xrowwintime = 3,
                         .xrowwin = 900'000,
                         .cardtype = 3,
                         .cardlist = {Card::of(2, 9), Card::of(2, 10), Card::of(2, 11)},
                         .winmoney = 640'000},
               true),
        // The player's own place, as the ranks give it.
        {routes::ShareRankLayer.path,
         {[](Services& services) {
              const UserInfo& own = services.userInfo;
              services.dialogs.showDialog(routes::ShareRankLayer, ShareRankData{.uid = own.uid,
                                                                                .fid = own.headIcon,
                                                                                .name = own.nick,
                                                                                .rank = 12,
                                                                                .money = 1250000,
                                                                                .Ftype = 1,
                                                                                .FriendType = 2});
          },
          true}},
        dialog(routes::ShareUserInfo,
               Profile{.nick = "Somchai",
                       .gold = 2500000,
                       .playcnt = 1024,
                       .weekwin = 350000,
                       .roundwinmax = 120000,
                       .maxchips = 4200000,
                       .maxcards = {Card(0x0d), Card(0x1d), Card(0x3d)}},
               true),
        dialog(routes::WentiView),
        dialog(routes::HelpView),
        dialog(routes::FeedBackView, FeedBackData{.isRedPointVisible = true}),
        dialog(routes::SignView, {}, true),
        dialog(routes::CalendarSignView, {}, true),
        dialog(routes::CalSignRewardView,
               RewardPopupData{.list = {{.name = "5,000 Chips", .imgPath = "table/money_bag"},
                                        {.name = "20 Points", .imgPath = "icon/star"}}}),
        dialog(routes::CalSignTreasureView),
        dialog(routes::CalSignSvipView, CalSignSvipData{.refreshUiCb = [](bool) {}}, true),
        dialog(routes::DailyRaceLayer, {}, true),
        dialog(routes::ChargeActiveExplain,
               ChargeActivity{.stime = "01.06",
                              .etime = "07.06",
                              .paynum = 300,
                              .condition = {{.unikey = "1", .val = 100, .award = {{.num = 5000, .name = " chips"}}},
                                            {.unikey = "2", .val = 500, .award = {{.num = 30000, .name = " chips"}}}},
                              .CurTaskId = 4}),
        dialog(routes::InviteActiveView, {}, true),
        dialog(routes::InviteActBindIdTipsLayer, InviteBindData{.num = "3", .coin = "10K", .refreshCb = [](bool) {}}),
        dialog(routes::InviteActiveAppShare),
        dialog(routes::InviteActiveRecordLayer),
        dialog(routes::InviteActiveTips, InviteTipsData{.Id = 100234, .num = "3", .coin = "10K"}),
        dialog(routes::InviteActiveRewardView, InviteRewardData{.rsp = {.gold = 3000, .score = 20}}),
        {routes::GuideScene.path, {[](Services& services) { services.app.enterScene(routes::GuideScene); }}},
        {routes::TipsDialogL.path, {[](Services& services) {
             LongTipsData data{.titleStr = services.texts("hundreds_rules_play_title"),
                               .btnList = TipsData::oneButton()};
             for (const char* key : {"hundreds_rules_play", "hundreds_rules_limits"})
                 data.lvItemList.push_back(createWithSystemFont(services.stage, {.str = services.texts(key)}));
             services.dialogs.showDialog(routes::TipsDialogL, data);
         }}},
        // Shown only by builds for the developers, to choose a server.
        {routes::PreScene.path, {[](Services& services) { services.app.enterScene(routes::PreScene); }}},
        {routes::updataReward.path,
         {[](Services& services) { services.dialogs.showDialog(routes::updataReward, UpdateAward{.msg = "20,000"}); }}},
    };
    return table;
}

struct Tour : ::testing::TestWithParam<const char*>, Lifetime {
    QString district() const { return GetParam(); }
    QString language() const { return district() == "Thailand" ? "th" : "en"; }

    // The last client's scenes end as it goes, and are no new screens.
    ~Tour() override
    {
        m_leaving = true;
        player.reset();
    }

    // A fresh client of the same server, in place of the last one.
    Player& restart(QSize frame) { return restart(frame, server); }
    Player& restart(QSize frame, server::Server& at)
    {
        m_sceneShot.cancel();
        m_leaving = true;
        player.reset();
        m_leaving = false;
        player.emplace(clock, at, Deployment{.frame = frame});
        player->stage.sceneChanged.listen(*this, [this] { onSceneChanged(); });
        return *player;
    }

    // The screen's name is the last part of its path, and also the first where another route ends the same way.
    QString screenOf(const QString& path) const
    {
        const QString last = path.section(u'.', -1);
        const QStringList all = player->services().dialogs.boundPaths() + player->services().app.boundPaths();
        const auto same =
            std::ranges::count_if(all, [&](const QString& other) { return other.section(u'.', -1) == last; });
        return same > 1 ? path.section(u'.', 0, 0) + u'-' + last : last;
    }

    void shoot(const QString& screen)
    {
        const QSize frame = player->device.deployment.frame;
        player->savePicture(QString("%1-%2-%3x%4").arg(screen, language()).arg(frame.width()).arg(frame.height()));
    }

    // Noted as visited once it is on screen, at entry and again when it has settled.
    void onSceneChanged()
    {
        if (m_leaving || !picturesScenes || !player->stage.runningScene())
            return;
        const QString path = sceneOf(*player);
        if (path.isEmpty())
            return;
        const QString screen = screenOf(path);
        visited.insert(path);
        // Until it has been taken settled at this shape: a later entry would only take the same picture again.
        const std::pair shot{screen, player->device.deployment.frame.width()};
        if (m_settledScenes.contains(shot))
            return;
        shoot(screen);
        const Node scene = player->stage.runningScene().node();
        m_sceneShot = player->stage.clock().after(*this, settledScene, [this, scene, shot] {
            if (player->stage.runningScene().node() != scene)
                return;
            shoot(shot.first);
            m_settledScenes.insert(shot);
        });
    }

    // Dialogs are taken at the first shape, and those over a table at every shape.
    void dialogOpened(const QString& path)
    {
        visited.insert(path);
        const QSize frame = player->device.deployment.frame;
        if (frame != shapes.front().frame && !player->services().isAtTable())
            return;
        if (m_shotDialogs.insert({path, frame.width()}).second)
            shoot(screenOf(path));
    }

    bool isShot(const QString& path, QSize frame) const { return m_shotDialogs.contains({path, frame.width()}); }

    Camera camera()
    {
        return {.shoot = [this](const QString& screen) { shoot(screen); }};
    }

    // The start-up's own screens: the country picker, an update's offer and the ban notice.
    void startUp(QSize frame, bool everything)
    {
        restart(frame).app.run();
        player->wait(2s);
        if (everything && player->services().dialogs.getDialog(routes::FirstLoginPop))
            dialogOpened(routes::FirstLoginPop.path);

        {
            server::Server updating(clock);
            updating.module<server::StartUp>().offerUpdate({.version = "9.0.0", .description = "Brighter chips"});
            restart(frame, updating);
            player->services().gameData.setGameData("district", district());
            player->app.run();
            player->wait(2s);
            if (everything && player->services().dialogs.getDialog(routes::updataView))
                dialogOpened(routes::updataView.path);
            m_leaving = true;
            player.reset();
            m_leaving = false;
        }

        if (!everything)
            return;
        auto& signIn = server.module<server::SignIn>();
        restart(frame);
        server::Player& banned = signIn.account(LoginType::Guest, player->device.shell.deviceId());
        signIn.ban(banned, clock.wallTime().addDays(3).toSecsSinceEpoch());
        player->startAtLogin(district());
        player->tap("btnGuess");
        player->wait(1s);
        if (player->services().dialogs.getDialog(routes::NoLoginLayer))
            dialogOpened(routes::NoLoginLayer.path);
        signIn.ban(banned, 0);
    }

    // Once its buttons have come.
    void login(QSize frame)
    {
        restart(frame).startAtLogin(district());
        const QString screen = screenOf(routes::LoginScene.path);
        shoot(screen);
        m_settledScenes.insert({screen, frame.width()});
    }

    void games(QSize frame)
    {
        for (const QString& name : gameNames(frame)) {
            restart(frame).signInAsGuest(district());
            // The lobby is taken on the way, once it has settled.
            player->wait(settledScene + 100ms);
            for (Game& game : regulars(*player, server)) {
                if (game.name == name)
                    game.regular->tour(camera());
            }
        }
    }

    QStringList gameNames(QSize frame) { return quorvel::gameNames(restart(frame), server); }

    // The dialogs that it finds over a table are kept, to be taken again at the other shapes.
    void crawl(QSize frame)
    {
        Crawler crawler({.restart = [this, frame]() -> Player& { return restart(frame); },
                         .opened = [this](const QString& path, double) { dialogOpened(path); }});
        crawlEverywhere(crawler, server, gameNames(frame), district());
        std::set<QString> kept;
        for (const Place& place : crawler.places()) {
            if (place.atTable && kept.insert(place.dialog).second)
                m_tableDialogs.push_back(place);
        }
    }

    // Each dialog that the crawl found over a table, reached again by the same taps.
    void tableDialogs(QSize frame)
    {
        for (const Place& place : m_tableDialogs) {
            restart(frame);
            place.reach(*player);
            player->wait(1500ms);
            if (player->services().dialogs.getDialog(place.dialog))
                dialogOpened(place.dialog);
        }
    }

    // The welcome gift and the lobby's own panels, which are views of its scene rather than routes, each by the tap
    // that opens it.
    void lobbyViews(QSize frame)
    {
        restart(frame).startAtLogin(district());
        player->tap("btnGuess");
        EXPECT_TRUE(player->waitFor("RegistReward", 10s)) << "a newcomer was given no welcome gift";
        shootView("RegistReward");

        restart(frame).signInAsGuest(district());
        player->wait(settledScene);
        // The back key does not see these: each goes with its own button or mask.
        const auto openAndShoot = [this](const QString& button, const QString& screen, const QString& shut) {
            if (!player->canTap(button))
                return ADD_FAILURE() << qUtf8Printable(button) << " cannot be tapped in the lobby";
            player->tap(button);
            shootView(screen);
            player->tap(shut);
            player->wait(settledScene);
        };
        openAndShoot("btnTeenPatti", "lobby-variants", "btnBack");
        openAndShoot("bgRankLite/btnOpenAll", "lobby-ranks", "pnlRankMask");
        openAndShoot("btnMore", "lobby-more", "pnlMoreMask");
        player->pressBack();
        shootView("lobby-quit");
        player->pressBack();
    }

    void shootView(const QString& screen)
    {
        player->wait(settledScene);
        shoot(screen);
    }

    void showSamples(QSize frame)
    {
        if (!player)
            restart(frame);
        const QStringList bound = player->services().dialogs.boundPaths() + player->services().app.boundPaths();
        for (const auto& [path, sample] : samples()) {
            if (!bound.contains(path) || (visited.contains(path) && isShot(path, shapes.front().frame)))
                continue;
            if (sample.signedIn) {
                restart(frame).signInAsGuest(district());
                player->wait(1s);
                // The lobby's own offers go first.
                for (int step = 0; step < 6 && player->services().dialogs.getDialogCount() > 0; ++step) {
                    player->services().dialogs.CloseAllDialog();
                    player->wait(500ms);
                }
            } else {
                restart(frame).openEmptyScene(district());
            }
            sample.show(player->services());
            player->wait(1s);
            if (player->services().dialogs.getDialog(path))
                dialogOpened(path);
        }
        if (player)
            player->wait(settledScene);
    }

    ManualClock clock;
    server::Server server{clock};
    std::optional<Player> player;
    std::set<QString> visited;
    // Off where the scenes are only the way to what is pictured.
    bool picturesScenes = true;

private:
    Timer m_sceneShot;
    // By name and width.
    std::set<std::pair<QString, int>> m_settledScenes;
    // The old client's scenes end as it goes.
    bool m_leaving = false;
    // By path and width.
    std::set<std::pair<QString, int>> m_shotDialogs;
    std::vector<Place> m_tableDialogs;
};

TEST_P(Tour, OpensEveryBoundRouteAndEachGameAtItsTellingMoments)
{
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(qPrintable(QString("%1x%2").arg(shape.frame.width()).arg(shape.frame.height())));
        startUp(shape.frame, shape.everything);
        login(shape.frame);
        games(shape.frame);
        if (shape.everything) {
            crawl(shape.frame);
            lobbyViews(shape.frame);
        } else {
            tableDialogs(shape.frame);
        }
        showSamples(shape.frame);
    }

    restart(shapes.front().frame);
    const QStringList bound = player->services().dialogs.boundPaths() + player->services().app.boundPaths();
    QStringList never;
    for (const QString& path : bound) {
        if (!visited.contains(path))
            never.append(path);
    }
    EXPECT_THAT(never, ::testing::IsEmpty()) << "bound, but never opened by the tour";
}

TEST_P(Tour, PicturesEachFlowAtItsTellingMoments)
{
    const QString only = qEnvironmentVariable("QUORVEL_TOUR_FLOW");
    const QString onlySize = qEnvironmentVariable("QUORVEL_TOUR_SIZE");
    const auto named = [](QSize frame) { return QString("%1x%2").arg(frame.width()).arg(frame.height()); };
    // A shape that is none of the tour's would walk nothing, and pass.
    ASSERT_TRUE(onlySize.isEmpty() ||
                std::ranges::any_of(shapes, [&](const Shape& shape) { return named(shape.frame) == onlySize; }))
        << qPrintable(onlySize) << " is none of the tour's screen shapes";
    picturesScenes = false;
    for (const Flow& flow : flows()) {
        if (!only.isEmpty() && flow.name != only)
            continue;
        for (const Shape& shape : shapes) {
            if (!shape.everything && !flow.isScene)
                continue;
            const QString size = named(shape.frame);
            if (!onlySize.isEmpty() && size != onlySize)
                continue;
            SCOPED_TRACE(qPrintable(flow.name + u' ' + size));
            const QStringList& moments = momentsOf(flow, district());
            FlowRun run(server, district(), moments,
                        {.restart = [this, &shape]() -> Player& { return restart(shape.frame); },
                         .shoot =
                             [this, &flow](const QString& moment) {
                                 // Taken at the first shape only, which is for the lobby's own dialogs.
                                 if (!flow.isScene && !player->services().isInLobby())
                                     ADD_FAILURE() << qPrintable(moment)
                                                   << " is away from the lobby, but its flow is not taken at every "
                                                      "shape";
                                 shoot(moment);
                             }});
            flow.play(run);
            QStringList missed;
            for (const QString& moment : moments) {
                if (run.taken().contains(moment))
                    continue;
                const auto open = run.missed().find(moment);
                missed.append(open == run.missed().end() ? moment : moment + " (over: " + open->second + u')');
            }
            EXPECT_THAT(missed, ::testing::IsEmpty()) << "listed, but never reached";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, ::testing::Values("USA", "Thailand"),
                         [](const auto& district) { return std::string(district.param); });

} // namespace
} // namespace quorvel
