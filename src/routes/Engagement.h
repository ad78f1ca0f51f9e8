// Sign-in, the calendar, tasks, the newcomer tasks, activities and invitations.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "routes/Route.h"
#include "wire/signcfg.pb.h"
#include "wire/task.pb.h"

#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

// The seven-day sign-in card: the day of the cycle, whether today's reward has been taken, and each day's reward.
struct SignCard {
    using Message = signcfg_pb::Signcfg;
    // The card's cells: what the list holds beyond them is left out.
    static constexpr int cells = 7;

    struct Day {
        // As the server writes it.
        QString day;
        // From none to the most chips an amount may be.
        Chips gold = 0;
        QString img;
        bool operator==(const Day&) const = default;
    };
    // From 1; 0 for a card that names no day, which marks and claims nothing.
    int days = 0;
    bool received = false;
    std::vector<Day> list;

    bool operator==(const SignCard&) const = default;
    static std::optional<SignCard> decode(const Message& card);
};

// One daily task as its row shows it. Its keys pick a picture and a jump, so one too long to be whole is none; counts
// below nothing are none.
struct TaskRow {
    using Message = task_pb::atask;

    QString parent_class;
    QString type;
    // 1 once the reward is taken.
    int status = 0;
    QString icon;
    // "@" starts the second line.
    QString name;
    // The target count and the progress.
    int number = 0;
    int u_number = 0;
    int id = 0;
    int level = 0;
    int prop_num = 0;

    bool operator==(const TaskRow&) const = default;
    static std::optional<TaskRow> decode(const Message& task);
};

// The task list, and whether its claim-all has anything to collect.
struct TaskList {
    using Message = task_pb::alist;
    // Far more than a day's tasks: what comes beyond is left out.
    static constexpr int mostRows = 500;

    std::vector<TaskRow> rows;
    bool anyToClaim = false;

    static std::optional<TaskList> decode(const Message& list);
};

// Whether any task has a reward waiting, for the lobby's red point.
struct TaskNews {
    using Message = task_pb::reward;
    bool waiting = false;

    bool operator==(const TaskNews&) const = default;
    static std::optional<TaskNews> decode(const Message& reward) { return TaskNews{reward.num() > 0}; }
};

struct RefreshData {
    // Runs when the dialog closes.
    Callback refreshCb;
};

// What the shared reward popup shows: one to three items, each a picture with a caption under it.
struct RewardShown {
    // The caption, composed by the caller: as a rule an amount and a currency word.
    QString name;
    // A server picture, fetched from its full address `dUrl`; without one, the shipped picture `imgPath`.
    QString img;
    QString dUrl;
    QString imgPath;
};

struct RewardPopupData {
    std::vector<RewardShown> list;
    // Runs when the player closes the popup, before it goes.
    Callback refreshCb;
};

struct InviteActiveData {
    // Runs when the dialog closes.
    Callback onRefresh;
};

namespace routes {
inline constexpr Route<RewardPopupData> CalSignRewardView{"app.publicSrc.calendarSign.CalSignRewardView"};
inline constexpr Route<RefreshData> RewardLayer{"app.publicSrc.reward.RewardLayer"};
inline constexpr Route<RefreshData> CalendarSignView{"app.publicSrc.calendarSign.CalendarSignView"};
inline constexpr Route<> SignView{"app.publicSrc.sign.SignView"};
inline constexpr Route<InviteActiveData> InviteActiveView{"app.publicSrc.inviteActive.InviteActiveView"};
} // namespace routes

// One newcomer task, of the reply to "novice.getList".
struct NoviceTask {
    struct Reward {
        // 1 chips, 2 points.
        int prop_id = 0;
        qint64 prop_num = 0;

        bool operator==(const Reward&) const = default;
    };

    // Sent back as it came when the task is claimed.
    QString id;
    // The two keys of the go-to jumps; `type` is a number or "vip".
    QString parent_class;
    QString type;
    // The stake level of some jumps: 0 or above, and 0 where the reply gives none.
    int level = 0;
    // Markup of the server.
    QString name;
    // A picture under the image base.
    QString icon;
    std::vector<Reward> reward;
    qint64 u_number = 0;
    qint64 number = 0;
    // 0 while the reward waits to be claimed.
    int status = 0;

    bool isClaimable() const { return u_number >= number && status == 0; }
    // Nothing for what is not an object.
    bool operator==(const NoviceTask&) const = default;
    static std::optional<NoviceTask> decode(const Json& task);
};

// The newcomer list, as the `data` of a code-200 reply gives it; a reply with another code shows an empty list.
struct NoviceList {
    // The training days left, shown as they come.
    QString trainday;
    std::vector<NoviceTask> taskList;

    // Nothing for a `data` that is not an object.
    bool operator==(const NoviceList&) const = default;
    static std::optional<NoviceList> decode(const Json& data);
};

// One entry of the list of "act.getlist".
struct Activity {
    // 4 is the top-up activity.
    int id = 0;
    QString title;
    // 1: the entry shows its badge, and the banner button while it is selected.
    int lable = 0;
    // 2: a web page.
    int type = 0;

    bool isWebPage() const { return type == 2; }
    // Nothing without an id above 0.
    bool operator==(const Activity&) const = default;
    static std::optional<Activity> decode(const Json& entry);
    // The entries that decode, in the server's order.
    static std::vector<Activity> listOf(const Json& data);
};

// An award of the top-up activity, as a tier offers it and as a claim gives it.
struct ChargeAward {
    qint64 num = 0;
    // A picture under the image base.
    QString img;
    QString name;

    bool operator==(const ChargeAward&) const = default;
    static std::optional<ChargeAward> decode(const Json& award);
    static std::vector<ChargeAward> listOf(const Json& awards);
};

// The top-up activity: the `data` of the reply to "act.show" for activity 4.
struct ChargeActivity {
    struct Tier {
        // Sent back as it came when the tier is claimed.
        QString unikey;
        // The top-up total that reaches the tier.
        qint64 val = 0;
        bool received = false;
        std::vector<ChargeAward> award;

        bool operator==(const Tier&) const = default;
    };

    // The period, as display texts.
    QString stime;
    QString etime;
    QString tips;
    qint64 paynum = 0;
    // Its two parts are separated by "%".
    QString rules;
    std::vector<Tier> condition;
    // The activity the reply was asked for.
    int CurTaskId = 0;

    // Nothing for a `data` that is not an object.
    bool operator==(const ChargeActivity&) const = default;
    static std::optional<ChargeActivity> decode(const Json& data);
};

// Chips and points just credited by the invitations. Missing amounts count as 0.
struct InviteReward {
    Chips gold = 0;
    QString gold_icon;
    qint64 score = 0;
    QString score_icon;

    bool isEmpty() const { return gold <= 0 && score <= 0; }
    // Nothing for what is not an object.
    bool operator==(const InviteReward&) const = default;
    static std::optional<InviteReward> decode(const Json& data);
};

struct InviteRewardData {
    InviteReward rsp;
    // Runs when the popup closes.
    Callback refreshCb;
};

// The short notice of the invitations. Every field may be left out.
struct InviteTipsData {
    // The picture of the button's text.
    QString txtImg;
    // An inviter's id.
    std::optional<Uid> Id;
    // The two values of the notice's second part.
    QString num;
    QString coin;
    // The notice stays open after it.
    Callback okCb;
};

struct InviteBindData {
    // The games a bound newcomer plays and the chips he then gets; the offer is told only when both are given.
    std::optional<QString> num;
    std::optional<QString> coin;
    // Reloads the activity; true shows the play tip after it.
    std::function<void(bool)> refreshCb;
};

struct CalSignSvipData {
    // Into the calendar: true closes it, false makes it check the SVIP award again.
    std::function<void(bool)> refreshUiCb;
};

namespace routes {
inline constexpr Route<RefreshData> CalSignTreasureView{"app.publicSrc.calendarSign.CalSignTreasureView"};
inline constexpr Route<CalSignSvipData> CalSignSvipView{"app.publicSrc.calendarSign.CalSignSvipView"};
inline constexpr Route<NoviceList> NoviceLayer{"app.publicSrc.novice.NoviceLayer"};
inline constexpr Route<> DailyRaceLayer{"app.publicSrc.novice.DailyRaceLayer"};
inline constexpr Route<std::vector<Activity>> ActiveLayer{"app.publicSrc.Active.ActiveLayer"};
inline constexpr Route<ChargeActivity> ChargeActiveExplain{"app.publicSrc.Active.chargeActive.ChargeActiveExplain"};
inline constexpr Route<InviteRewardData> InviteActiveRewardView{"app.publicSrc.inviteActive.InviteActiveRewardView"};
inline constexpr Route<InviteBindData> InviteActBindIdTipsLayer{"app.publicSrc.inviteActive.InviteActBindIdTipsLayer"};
inline constexpr Route<> InviteActiveAppShare{"app.publicSrc.inviteActive.InviteActiveAppShare"};
inline constexpr Route<> InviteActiveRecordLayer{"app.publicSrc.inviteActive.InviteActiveRecordLayer"};
inline constexpr Route<InviteTipsData> InviteActiveTips{"app.publicSrc.inviteActive.InviteActiveTips"};
} // namespace routes

} // namespace quorvel
