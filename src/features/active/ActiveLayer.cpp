/*
 * Lists the activities, tracks which row is chosen and shows that one's content. Showing the
 * dialog or choosing a row sends a request, and the reply builds the top-up panel only if that
 * activity is still the chosen one. The banner and the task picture open the chosen activity
 * instead, as a web page or by asking again. `m_data` and `m_rows` run in parallel, so one index,
 * `m_chosen`, serves both.
 */
#include "features/active/ActiveLayer.h"

#include "features/active/ChargeActiveNode.h"
#include "routes/Lobby.h"
#include "services/Services.h"
#include "ui/WebView.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// The page's fixed server and channel.
constexpr int pageSid = 1000;
constexpr int pageCid = 1000;

} // namespace

QUrl ActiveLayer::pageAddress(const PageOf& page)
{
    const Query query = Query()
                            .add("actid", page.activity)
                            .add("token", page.token)
                            .add("pid", page.platform)
                            .add("sid", pageSid)
                            .add("cid", pageCid)
                            .add("ver", page.version)
                            .add("uid", page.uid);
    // Strict mode makes a malformed address an invalid QUrl instead of letting Qt correct it.
    // Latin-1 is enough because the query is already encoded.
    return QUrl(page.web + "/home/activity/activity.php?" + QString::fromLatin1(query.text()), QUrl::StrictMode);
}

ActiveLayer::ActiveLayer(Services& services, const Node& parent)
    : Dialog(services, "ActiveLayer"), m_services(services), m_parent(parent)
{
    // The template is only the source of the rows, so it stays hidden and each copy is shown on
    // its own.
    m_template.hide();
    m_services.ui.onClick(find("Button_close"), [this] { clearDialog(); });
    find("Panel_bg").onTap([this] { clearDialog(); });
    m_services.ui.onClick(m_banner, [this] { openChosen(); });
    m_services.ui.onClick(find("Image_taskitem"), [this] { openChosen(); });
}

void ActiveLayer::onShow(const std::vector<Activity>& activities)
{
    m_data = activities;
    m_list.clear();
    m_rows.clear();
    for (size_t index = 0; index < m_data.size(); ++index) {
        const Activity& activity = m_data[index];
        const Node row = m_list.append(m_template);
        row.show();
        row.setTag(int(index) + 1);
        row.find("Image_bg").setVisible(index == 0);
        row.find<Label>("Text_des").setText(activity.title);
        row.find("Image_title").setVisible(activity.lable == 1);
        row.onTap([this, index] { choose(index); });
        m_rows.push_back(row);
    }
    // Without activities there is no first row to colour. `chosenId` then gives 0, as its range
    // check fails for any index.
    if (m_data.empty())
        return;
    m_chosen = 0;
    m_rows[0].find<Label>("Text_des").setColor(chosenColour);
    for (size_t index = 1; index < m_rows.size(); ++index)
        m_rows[index].find<Label>("Text_des").setColor(unchosenColour());
    sendActListReq();
}

QColor ActiveLayer::unchosenColour() const
{
    return m_services.config.language == Language::English ? otherColourEnglish : otherColour;
}

void ActiveLayer::choose(size_t index)
{
    if (index >= m_data.size())
        return;
    // The old row is unmarked before the new one is marked. Tapping the row that is already chosen
    // therefore leaves it marked; the other order would clear it.
    m_rows[m_chosen].find("Image_bg").hide();
    m_rows[m_chosen].find<Label>("Text_des").setColor(unchosenColour());
    m_rows[index].find("Image_bg").show();
    m_rows[index].find<Label>("Text_des").setColor(chosenColour);
    // The top-up panel goes as soon as another activity is chosen, so that what shows is always the chosen one's
    // and its own refresh can never land on another activity.
    if (m_data[index].id != ChargeActiveNode::activityId)
        m_content.removeAllChildren();
    m_chosen = index;
    m_banner.setVisible(m_data[index].lable == 1);
    sendActListReq();
}

void ActiveLayer::sendActListReq()
{
    // The id is fixed at sending, so that the reply can be compared with whatever is chosen when
    // it arrives.
    const int activity = chosenId();
    // Only the top-up activity has a page of its own; the others show nothing more.
    m_request.read<ChargeActivity>(CMD::CLIENT_ACTIVE_TASK, Query("act.show").add("actid", activity),
                                   [this, activity](ChargeActivity charge) { onReceiverTask(activity, charge); },
                                   {.overlay = true});
}

void ActiveLayer::onReceiverTask(int activity, ChargeActivity& charge)
{
    // A late reply is dropped here: if the player taps another row while the top-up request is
    // under way, `activity` still names the top-up but `chosenId()` no longer does.
    if (activity != ChargeActiveNode::activityId || activity != chosenId())
        return;
    charge.CurTaskId = activity;
    updataChargeContent(charge);
}

void ActiveLayer::updataChargeContent(const ChargeActivity& data)
{
    // The panel is replaced whole at each reply, not updated in place, so the old one must go
    // first or two would lie on top of each other.
    m_content.removeAllChildren();
    const auto panel = m_content.add<ChargeActiveNode>(m_services, data, owner().guard([this] {
        if (chosenId() == ChargeActiveNode::activityId)
            sendActListReq();
    }));
    panel->setAnchor(anchor::bottomLeft);
    panel->setPosition(0, 0);
}

void ActiveLayer::openChosen()
{
    // `m_chosen` starts at 0, so an empty list is caught here as 0 >= 0.
    if (m_chosen >= m_data.size())
        return;
    if (m_data[m_chosen].isWebPage())
        return createWebView(m_data[m_chosen].id);
    sendActListReq();
}

void ActiveLayer::createWebView(int activity)
{
    const UserInfo& user = m_services.userInfo;
    WebView::open(m_services.stage, m_services.ui,
                  pageAddress({.web = m_services.config.WEB,
                               .activity = activity,
                               .token = user.token,
                               .platform = m_services.publicUtils.getDevicePlatom(),
                               .version = m_services.config.CLIENT_VERSION,
                               .uid = user.uid}),
                  *this);
}

void ActiveLayer::clear()
{
    m_services.lobby.redPointStale.notify(LobbyCalls::RedPoint::Active);
}

} // namespace quorvel
