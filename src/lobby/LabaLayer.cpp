#include "lobby/LabaLayer.h"

#include "routes/Read.h"
#include "routes/Tips.h"
#include "services/BroadcastTexts.h"
#include "services/Services.h"
#include "stage/Scrolling.h"

namespace quorvel {
namespace {

constexpr int hornItem = 101;
constexpr QColor placeholderColour(185, 122, 101);
constexpr QColor playerColour(36, 191, 255);
constexpr QColor systemColour(255, 196, 83);
constexpr int historyFontSize = 26;
constexpr int historyZ = 10000;
enum SendStatus { sent = 0, noHorn = 1 };

} // namespace

LabaLayer::LabaLayer(Services& services)
    : Dialog(services, "LabaLayer"), m_services(services), m_field(find<EditBox>("txtInput"))
{
    m_field.setPlaceholder(services.texts("laba_placeholder"));
    m_field.set("placeholderColor", placeholderColour);
    m_field.setLimit(maxLength);
    find("imgTips").hide();
    const Label remain = find<Label>("txtRemain");
    remain.setText({});
    remain.hide();
    find("btnSend").onTap([this] {
        m_services.ui.playClick();
        sendLabaText();
    });
    m_services.ui.onClick(find("btnClose"), [this] { closeUI(); });
    find("pnlMask").onTap([this] { closeUI(); });
    sendLabaChaNum();
}

void LabaLayer::onShow(const LabaData& config)
{
    m_config = config;
}

void LabaLayer::sendLabaChaNum()
{
    m_request.read<PropCount>(CMD::CLIENT_LABA_SELECT_GAME, Query("prop.getPropInfo").add("id", hornItem),
                              [this](const PropCount& horns) { onRecieverChaNum(horns); });
}

void LabaLayer::sendLabaText()
{
    const QString text = m_field.text();
    if (text.isEmpty() && !m_unsettled.owed())
        return m_services.ui.showToast(m_services.texts("cannot_be_empty"));
    if (!m_hornsLeft && !m_unsettled.owed())
        return sendLabaChaNum();
    const UserInfo& user = m_services.userInfo;
    // A horn is spent per line: a second tap waits for the first one's answer, and one whose answer never came is
    // asked after before another goes.
    const bool went = m_unsettled.send({text, m_hornsLeft.value_or(0)}, [&] {
        return m_request.change<StatusNote>(
            CMD::CLIENT_LABA_GAME, Query("user.broadcast").add("msg", loudspeakerText(user.uid, user.nick, text)),
            [this](const StatusNote& result) {
                m_unsettled.answered();
                onRecieverLaBa(result);
            },
            {.hold = find("btnSend"), .onFailure = m_unsettled.unanswered()});
    });
    if (went)
        m_field.setText({});
}

void LabaLayer::onRecieverChaNum(const PropCount& horns)
{
    m_hornsLeft = horns.num;
    const Label remain = find<Label>("txtRemain");
    remain.setText(m_services.texts("laba_remain", QString::number(horns.num)));
    remain.show();
}

void LabaLayer::onRecieverLaBa(const StatusNote& result)
{
    if (result.status == sent) {
        if (m_config.refreshNumCb)
            m_config.refreshNumCb(m_hornsLeft.value_or(1) - 1);
        return closeUI();
    }
    if (result.status == noHorn)
        m_services.dialogs.showDialog(
            routes::TipsDialogS,
            {.winType = TipsData::WinType::jumpShop, .labTxt = result.note, .isOkKeepOpen = true, .shopType = "2"});
}

void LabaLayer::askWhetherWent(const Line& line, std::function<void(bool went)> told)
{
    // On the same connection after the line, the count is answered after the server has spent its horn, if it did.
    m_request.read<PropCount>(CMD::CLIENT_LABA_SELECT_GAME, Query("prop.getPropInfo").add("id", hornItem),
                              [this, before = line.hornsBefore, told = std::move(told)](const PropCount& horns) {
                                  onRecieverChaNum(horns);
                                  told(horns.num < before);
                              });
}

void LabaLayer::onSettled(const Line& line, bool went)
{
    if (went) {
        if (m_config.refreshNumCb)
            m_config.refreshNumCb(m_hornsLeft.value_or(0));
        return closeUI();
    }
    // Not sent: the line is there to send again, unless another has been typed meanwhile.
    if (m_field.text().isEmpty())
        m_field.setText(line.text);
    m_services.ui.showToast(m_services.texts("laba_not_sent"));
}

void LabaLayer::closeUI()
{
    if (m_config.showBackpackCb)
        m_config.showBackpackCb();
    clearDialog();
}

SpeakRecord::SpeakRecord(Services& services)
    : Dialog(services, "SpeakRecordLayer"), m_services(services),
      m_lines(find<CellList>("lvRecord"),
              {.fontSize = historyFontSize,
               .font = "Arial",
               .wrapWidth = find("lvRecord").width() - 30,
               .rowMargin = 6,
               .colour = [](const HornLine& line, int) { return line.uid ? playerColour : systemColour; }},
              [this](Uid sender) {
                  m_services.functions.openUserInfoUi(sender);
                  clearDialog();
              })
{
    find("pnlMask").onTap([this] { clearDialog(); });
    m_services.ui.onClick(find("btnClose"), [this] { clearDialog(); });
    m_tallestList = find("lvRecord").height();
}

void SpeakRecord::onShow(const std::vector<HornLine>& lines)
{
    setZOrder(historyZ);
    m_lines.fill(lines);
    fitToLines();
}

void SpeakRecord::fitToLines()
{
    // The plate is as tall as its lines, from room for two up to the layout's height, beyond which the list
    // scrolls. Around the list lie the title, the well's edges and the foot, which keep their sizes.
    const CellList list = m_lines.list();
    const Node frame = find("bg");
    const double around = frame.height() - list.height();
    const double lines = list.length();
    frame.setSize({frame.width(), around + std::clamp(lines, shortestHistory, m_tallestList)});
    // Laid out again at its new height, the list scrolls only when its lines do not fit.
    list.reload(list.count());
}

} // namespace quorvel
