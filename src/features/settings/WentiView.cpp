/*
 * Asks the server for the topics when it is shown, then builds the tabs and the rows from the
 * reply. ShowDtalist keeps the topics in m_data, which the tabs and rows read from then on; a tap
 * on a tab goes through ChangeListOnClick to initText without asking again. Tabs are counted from
 * 1, so tag n stands for entry n - 1 of m_data and m_tabs, and an m_CurButton of 0 means that no
 * tab is chosen.
 */
#include "features/settings/WentiView.h"

#include "routes/Settings.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr QColor chosenTitle(255, 255, 255);
constexpr QColor otherTitle(220, 161, 141);
constexpr double indent = 10;
constexpr double topGap = 5;
constexpr double itemPadding = 30;
// A row is at least a line of question and a line of answer with its padding, a hundred points with the spacing:
// six of them fill the list's 534.
constexpr int rowsInView = 6;

} // namespace

WentiView::WentiView(Services& services) : Dialog(services, "HelpFQALayer"), m_services(services)
{
    services.ui.onClick(find("btnClose"), [this] { close(); });
    find("Panel_mask").onTap([this] { close(); });
}

void WentiView::onShow()
{
    // No time-out and no overlay: an answer that never comes leaves the page empty.
    m_request.read<Faq>(CMD::SERVER_QUESTION, Query("setting.getQuestion").add("scmd", 110).add("qver", 0),
                        [this](const Faq& faq) { ShowDtalist(faq.topics); }, {.timeOut = {}});
}

void WentiView::ShowDtalist(std::vector<FaqTopic> topics)
{
    // Stored first, since both calls below read it. With no topics, initText leaves the list empty
    // and initTab makes no tabs.
    m_data = std::move(topics);
    initText(1);
    initTab();
}

void WentiView::initTab()
{
    const ListView column = find<ListView>("lvTabs");
    column.clear();
    // Emptied together with the column, so that the positions in m_tabs keep matching the tags.
    m_tabs.clear();
    const Template tab = find<Template>("pnlBtnItem");
    for (int tag = 1; tag <= int(m_data.size()); ++tag) {
        const Node made = column.append(tab);
        made.setTag(tag);
        made.find<Label>("txt").setText(m_data[size_t(tag - 1)].tab);
        m_services.ui.onClick(made, [this, tag] { ChangeListOnClick(tag); });
        // Must come before drawTab, which looks the tab up in m_tabs.
        m_tabs.push_back(made);
        drawTab(tag, tag == 1);
    }
    m_CurButton = m_data.empty() ? 0 : 1;
}

void WentiView::drawTab(int tag, bool chosen) const
{
    const Node& tab = m_tabs[size_t(tag - 1)];
    tab.find<Picture>("bg").setPicture(chosen ? "common/btn_select_1.png" : "common/btn_select_2.png");
    tab.find<Label>("txt").setColor(chosen ? chosenTitle : otherTitle);
}

void WentiView::ChangeListOnClick(int tag)
{
    // The old tab is reset before the new one is marked, so a tap on the tab already chosen leaves
    // it marked.
    if (m_CurButton > 0)
        drawTab(m_CurButton, false);
    drawTab(tag, true);
    m_CurButton = tag;
    initText(tag);
}

void WentiView::initText(int index)
{
    const ListView list = find<ListView>("ListView_wenti");
    // Stopped before the list is cleared, so that rows still to be built for the former topic do
    // not land among the new ones.
    m_rowsBuilt.stop();
    list.clear();
    if (index < 1 || index > int(m_data.size()))
        return;
    // The row builder keeps this reference into m_data, so the topics must stay unchanged until
    // the rows are built or the building is stopped.
    const std::vector<FaqPair>& pairs = m_data[size_t(index - 1)].pairs;
    m_rowsBuilt.build(int(pairs.size()), rowsInView, [this, list, &pairs](int row) {
        const Node made = find<Template>("Panel_item").copy();
        const Label question = made.find<Label>("Label_Wen");
        const Label answer = made.find<Label>("Label_da");
        const double width = list.width() - 2 * indent;
        // Wrapped before they are written, so that each text is laid out once.
        question.setWrapWidth(width);
        answer.setWrapWidth(width);
        question.setText(numberedQuestion(row + 1, pairs[size_t(row)].wen));
        answer.setText(pairs[size_t(row)].da);
        // With a question 30 high and an answer 60 high the row is 120: the question's top is at
        // 115, the answer's at 85, and 25 stay free below. Positions count upwards from the
        // bottom, so the height must be known first.
        const double height = question.height() + answer.height() + itemPadding;
        made.setSize({list.width(), height});
        question.setAnchor(anchor::topLeft);
        question.setPosition(indent, height - topGap);
        answer.setAnchor(anchor::topLeft);
        answer.setPosition(indent, height - topGap - question.height());
        return made;
    });
}

void WentiView::close()
{
    // The settings open on the running scene, if there is one; this dialog is cleared in either
    // case.
    if (const Weak<Scene> scene = m_services.stage.runningScene())
        m_services.dialogs.showSubDialog(*scene, routes::SettingInfo);
    clearDialog();
}

} // namespace quorvel
