/*
 * Shows a message dialog in one of several window types. `onShow` copies the caller's record, lets
 * `applyWindowType` rewrite its texts, title, buttons and callbacks, and only then fills the
 * window from it. The handlers from the constructor read the same record at the moment of a tap,
 * so a type changes what a button does by replacing `cbOk`, `cbCancel` or `cbClose` in it.
 * Callbacks run before the dialog is cleared.
 */
#include "ui/TipsDialogS.h"

#include "routes/Shop.h"
#include "routes/Vip.h"
#include "stage/Scrolling.h"
#include "ui/RichLabel.h"
#include "ui/UiServices.h"

namespace quorvel {
namespace {

using WinType = TipsData::WinType;

constexpr Point textCentre{339, 202};
constexpr double textWidth = 550;
// Above and below the text's centre there is this much room before the title and the buttons.
constexpr double textHeight = 210;
constexpr int textSize = 26;
constexpr QColor textColour(244, 199, 177);
constexpr QColor noteColour(220, 161, 141);
constexpr QColor prizeColour(240, 204, 125);
constexpr int topSVipLevel = 10;

TipsButton titled(const QString& title, std::optional<int> fontSize = {})
{
    return {.str = title, .fontSize = fontSize};
}

} // namespace

TipsDialogS::TipsDialogS(UiServices& services) : MessageDialog(services, "TipsDialogS")
{
    services.ui.onClick(m_btn1, [this] { onOk(); });
    services.ui.onClick(m_btn21, [this] { onOk(); });
    services.ui.onClick(m_btn22, [this] { answer(m_data.cbCancel); });
    services.ui.onClick(m_btnClose, [this] { answer(m_data.cbClose); });
    // While the server is stopped, a tap on the mask still runs `cbClose` but leaves the dialog
    // up.
    m_mask.onTap([this] { answer(m_data.cbClose, m_data.winType != WinType::stopServer); });
}

void TipsDialogS::onShow(const TipsData& data)
{
    m_data = data;
    // Taken from the caller's record, before a window type puts its own text in.
    m_message = data.labTxt + data.htmlRichTxt;
    // Has to come before the title, the text and the buttons, which are all read from the
    // rewritten record.
    applyWindowType();
    if (m_data.noMask)
        dropMaskColour();
    // A message or a window type without a title of its own is headed as a notice, so that the frame never stands
    // bare; only an empty record leaves it so.
    const bool untitled = m_data.titleStr.isEmpty() && m_data.titleImgPath.isEmpty();
    // Uses the rewritten record: a window type alone is content enough, even with no text.
    const bool hasContent =
        !m_data.labTxt.isEmpty() || !m_data.htmlRichTxt.isEmpty() || m_data.winType != WinType::none;
    showTitle(untitled && hasContent ? m_services.texts("title_notice") : m_data.titleStr, m_data.titleImgPath);
    showMainText();
    showButtons(m_data.btnList);
    // Here only the mail reward and the exchange set an address, to which the icon's path is
    // added.
    if (m_serverData && !m_data.itemicon.isEmpty()) {
        find("bgCircle").show();
        m_services.heads.download(*m_serverData + m_data.itemicon, find<Picture>("bgCircle/icon"));
    }
}

void TipsDialogS::onBackKey()
{
    // Without `backKeyCloses` the caller's `cbClose` is not run.
    answer(m_data.backKeyCloses ? m_data.cbClose : Callback());
}

void TipsDialogS::onOk()
{
    // The callback gets the dialog itself, so that with `isOkKeepOpen` it can go on working with
    // it.
    if (m_data.cbOk)
        m_data.cbOk(this);
    if (!m_data.isOkKeepOpen)
        clearDialog();
}

void TipsDialogS::answer(const Callback& callback, bool closes)
{
    if (callback)
        callback();
    if (closes)
        clearDialog();
}

void TipsDialogS::applyWindowType()
{
    switch (m_data.winType) {
    case WinType::none:
        return;
    case WinType::emailReward:
        return becomeMailReward();
    case WinType::exchange:
        return becomeExchange();
    case WinType::exchangeTisp:
        return becomeExchangeTip();
    case WinType::exchangePointLimit:
        return becomePointLimit();
    case WinType::pay:
        return becomeChannelChoice();
    case WinType::bankruptOver:
        m_data.labTxt = m_services.texts("fund_has_been_finished");
        m_data.btnList = {titled(m_services.texts("recharge_now")), titled("OK")};
        // Closing the window counts as declining, whatever `cbClose` the caller gave.
        m_data.cbClose = m_data.cbCancel;
        return;
    case WinType::tipsZJH:
        return becomeTableQuestion();
    case WinType::jumpShop:
        m_data.btnList = TipsData::twoButtons();
        // Takes the place of the caller's `cbOk`; the shop type is read when the button is tapped.
        m_data.cbOk = [this](auto) { m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = m_data.shopType}); };
        return;
    case WinType::stopServer:
        return becomeMaintenanceNotice();
    }
}

void TipsDialogS::becomeMailReward()
{
    m_serverData = m_services.addresses().reward;
    // The text goes into the scrolling list, which is why `showMainText` passes over `labTxt` for
    // this type.
    const auto list = find<ListView>("lvContent");
    list.clear();
    list.show();
    const Label text = Label::make(stage(), m_data.labTxt, 24, textColour);
    text.setWrapWidth(textWidth);
    list.append(text);
    const Node circle = find("bgCircle");
    circle.setY(circle.position().y() - 15);
    // An amount of 0 or less stays hidden.
    if (m_data.num > 0) {
        const auto count = find<Label>("bgCircle/num");
        count.setText("x" + m_services.formats.number_format(m_data.num));
        count.show();
    }
    m_data.btnList = {titled(m_services.texts("txt_receive"))};
}

void TipsDialogS::becomeExchange()
{
    m_serverData = m_services.addresses().exg;
    find("bgCircle").setPosition(find("iconPlace").position());
    find("pnlExchange").show();
    find<Label>("txtGoods").setText(m_data.excName);
    find<Label>("txtInfo").setText(m_data.excInfo);
    find<Label>("txtConsume")
        .setText(m_services.texts("exchange_consume", m_services.formats.number_format(m_data.excScore)));
    m_data.btnList = {titled(m_services.texts("txt_exchange_now"))};
}

// Any other exchange type adds no text and keeps the caller's buttons.
void TipsDialogS::becomeExchangeTip()
{
    const LanguageMgr& texts = m_services.texts;
    if (m_data.exchangeType == TipsData::ExchangeType::more) {
        createText(texts("exchange_no_enough_point"), textSize, noteColour, {339, 192}, anchor::centre);
        m_data.btnList = {titled(texts("txt_get_more_points"), 28)};
    } else if (m_data.exchangeType == TipsData::ExchangeType::success) {
        // Anchored at its bottom, a longer text grows upwards, away from the note at 114.
        createText(m_data.des, textSize, prizeColour, {339, 212}, anchor::bottom);
        createText(m_data.des2.value_or(texts("exchange_time_limit_customer")), 20, noteColour, {339, 114},
                   anchor::centre);
        m_data.btnList = {titled(texts("txt_confirm"))};
    }
}

void TipsDialogS::becomePointLimit()
{
    QString points = QString::number(m_data.num);
    const auto shorten = [&](int decimals) { points = m_services.formats.getStringGold(double(m_data.num), decimals); };
    m_services.config.autoSwitch({.Thailand =
                                      [&] {
                                          // Thai keeps up to five digits whole: 99999 stays and
                                          // 100000 is shortened with one decimal. English is
                                          // shortened at any size, with two.
                                          if (points.size() > 5)
                                              shorten(1);
                                      },
                                  .English = [&] { shorten(2); }});

    const auto rich = [](const QString& title) { return TipsButton{.str = title, .fontSize = 24, .isRich = true}; };
    m_data.titleImgPath = "exchange/txtTitleEchPointUpLimit.png";
    m_data.labTxt = m_services.texts("exchange_point_limit_up");
    m_data.btnList = {rich(m_services.texts.markup("exchange_point_limit_get", points))};
    // Level 9 still gets the second button, level 10 does not.
    if (m_services.userInfo.svipLv < topSVipLevel)
        m_data.btnList.push_back(rich(m_services.texts.markup("txt_upgrade_svip")));
    // The upgrade button has the cancel role, so this replaces the caller's `cbCancel`.
    m_data.cbCancel = [this] { m_services.dialogs.showDialog(routes::SVipView); };
}

void TipsDialogS::becomeChannelChoice()
{
    if (m_services.publicUtils.getDevicePlatom() == 1) {
        // The first button answers through `cbOk` and the second through `cbCancel`.
        m_data.btnList = {titled("LINE Pay", 28), titled("Google play", 28)};
        return;
    }
    // The caller's cancel role is the store, which is all that this platform has.
    m_data.btnList = {titled("Apple Pay", 28)};
    // The callback is taken out and not copied, so that `cbCancel` is left empty and the store is
    // reached through the one button only.
    m_data.cbOk = [store = std::exchange(m_data.cbCancel, {})](auto) {
        if (store)
            store();
    };
}

void TipsDialogS::becomeTableQuestion()
{
    using enum TipsData::TableTag;
    const auto tag = m_data.tag;
    // Without a tag the caller's text stays. A change of table has its own question in Indonesia
    // only and elsewhere asks about leaving.
    if (tag == standUp)
        m_data.labTxt = m_services.texts("stand_up_tips");
    else if (tag == changeTable && m_services.config.language == Language::Indonesia)
        m_data.labTxt = m_services.texts("change_the_room_tips");
    else if (tag != none)
        m_data.labTxt = m_services.texts("leave_the_room_tips");
    // The yes is the table's own, which the table that asks hands in.
    m_data.btnList = TipsData::twoButtons();
    // The no runs nothing, even if the caller gave a `cbCancel`.
    m_data.cbCancel = {};
}

void TipsDialogS::becomeMaintenanceNotice()
{
    createText(m_data.labTime, 22, textColour, {339, 85}, anchor::bottom);
    // A language pack may bring a title of its own.
    const QString title = "Hall/dialog/txt_title_stop_service.png";
    const QString localised = "res/" + languageName(m_services.config.language) + u'/' + title;
    m_data.titleImgPath = stage().gallery().has(localised) ? localised : title;
    // Goes together with the mask, which does not close this type either.
    m_btnClose.hide();
    // Platform 2 keeps the buttons that the caller gave.
    if (m_services.publicUtils.getDevicePlatom() != 2)
        m_data.btnList = TipsData::oneButton();
}

void TipsDialogS::showMainText()
{
    if (!m_data.htmlRichTxt.isEmpty()) {
        // Centred like the plain text, so that a short line does not hang to the left of the window.
        const auto rich = m_bg.add<RichLabel>(stage(), "<default color=#F4C7B1 size=26 width=550 align=center/>" +
                                                           m_data.htmlRichTxt);
        rich->setName("richLab");
        rich->setAnchor(anchor::centre);
        rich->setPosition(textCentre);
        // Only ever shrinks: a height of 420 gives 0.5, and one of 100 stays at 1. The lower bound
        // of 1 keeps an empty label from dividing by 0.
        rich->setScale(std::min(1.0, textHeight / std::max(rich->height(), 1.0)));
    }
    if (!m_data.labTxt.isEmpty() && m_data.winType != WinType::emailReward) {
        const Label text = createText(m_data.labTxt, textSize, textColour, textCentre, anchor::centre);
        text.setName("labTxt");
        // A long text shrinks in place of running under the buttons or into the maintenance period.
        const double room = m_data.labTime.isEmpty() ? textHeight : textHeight - 50;
        // With a maintenance period the room is 160 and not 210.
        if (text.height() > room)
            text.setSize({textWidth, room});
    }
}

// Adds to `m_bg`, so positions count within that node. With the wrap width of 550 a text centred
// at 339 runs from 64 to 614 at most.
Label TipsDialogS::createText(const QString& text, int fontSize, const QColor& color, Point position,
                              Point anchor) const
{
    const Label label = m_bg.add<Label>(text, fontSize, color);
    label.setWrapWidth(textWidth);
    label.setAnchor(anchor);
    label.setPosition(position);
    return label;
}

} // namespace quorvel
