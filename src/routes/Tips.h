// The two standard message dialogs.
#pragma once

#include "routes/Route.h"
#include "stage/View.h"

#include <optional>

namespace quorvel {

class Dialog;

struct TipsButton {
    // Absent: "txt_confirm" for the first button and "txt_cancle" for the second.
    std::optional<QString> str;
    QString img;
    std::optional<int> fontSize;
    bool isRich = false;
};

struct TipsData {
    enum class WinType {
        none,
        emailReward,
        exchange,
        exchangeTisp,
        exchangePointLimit,
        pay,
        bankruptOver,
        tipsZJH,
        jumpShop,
        stopServer
    };
    enum class ExchangeType { none, more, success };
    enum class TableTag { none, leave, changeTable, standUp };

    WinType winType = WinType::none;
    QString labTxt;
    QString htmlRichTxt;
    QString titleStr;
    QString titleImgPath;
    // One entry, one button: `oneButton`. Two: the OK role and the cancel role, `twoButtons`.
    std::vector<TipsButton> btnList;
    // Callbacks run while the dialog still shows. Guard any that captures a screen with that screen's Owner.
    std::function<void(Weak<Dialog>)> cbOk;
    Callback cbCancel;
    // For the close button and the mask.
    Callback cbClose;
    bool isOkKeepOpen = false;
    bool noMask = false;
    // The back key runs `cbClose` too, for a notice that must not vanish unanswered.
    bool backKeyCloses = false;

    QString itemicon;
    QString labTime;
    QString excName;
    QString excInfo;
    qint64 excScore = 0;
    ExchangeType exchangeType = ExchangeType::none;
    QString des;
    std::optional<QString> des2;
    qint64 num = 0;
    TableTag tag = TableTag::none;
    QString shopType;

    static std::vector<TipsButton> oneButton() { return std::vector<TipsButton>(1); }
    static std::vector<TipsButton> twoButtons() { return std::vector<TipsButton>(2); }
};

struct LongTipsData {
    QString titleStr;
    QString titleImgPath;
    std::vector<TipsButton> btnList;
    // Nodes that are not yet added anywhere, in reading order. Labels are wrapped at the list's width.
    std::vector<Node> lvItemList;
    Callback cbOk;
    // Also for the close button and the mask.
    Callback cbCancel;
    bool noMask = false;
};

namespace routes {
inline constexpr Route<TipsData> TipsDialogS{"app.publicSrc.views.TipsDialogS"};
inline constexpr Route<LongTipsData> TipsDialogL{"app.publicSrc.views.TipsDialogL"};
} // namespace routes

} // namespace quorvel
