/*
 * Runs the sliding chat panel: its tabs, its phrases, its text field and the way to the scene's
 * onSocketChat. The flag m_isTouch is set when the opening slide ends and cleared when closing
 * starts, and every way of sending from here depends on it. Text and phrases pass through sendText
 * and faces through sendFace; both end in `send`, which also closes the panel. m_page outlives
 * closing, so subclasses can hide the pages and bring the same one back.
 */
#include "table/ChatPanel.h"

#include "services/Services.h"
#include "stage/Action.h"
#include "table/GameSceneBase.h"

namespace quorvel {

namespace {

// Subtracted from the resting place: the panel comes in from 600 to the left and leaves the same
// way.
constexpr Point slide{600, 0};
constexpr Millis slideTime = 200ms;
constexpr double phraseLineHeight = 50;

struct PageParts {
    ChatPage page;
    const char* tab;
    const char* content;
    // The chosen tab's picture has a "1" appended.
    const char* picture;
};

constexpr std::array<PageParts, 3> pages{{
    {ChatPage::Faces, "Button_face", "Panel_face", "chat/common/zjh_btn_face"},
    {ChatPage::Phrases, "Button_talk", "ListView_talk", "chat/common/zjh_btn_talk"},
    {ChatPage::Record, "Button_jilu", "Panel_jilu", "chat/common/zjh_btn_jilu"},
}};

} // namespace

// m_place keeps the layout's position before any slide moves the panel, so it must be initialised
// after m_panel.
ChatPanel::ChatPanel(GameSceneBase& scene, const ChatStyle& style)
    : Layer(scene.stage(), "ChatLayer"), m_scene(scene), m_field(find<EditBox>("TextField_shuru")), m_panel(find("bg")),
      m_place(m_panel.position()), m_faces(find("Panel_face"), scene.services(),
                                           {.chosen = [this](FaceSet set, int number) { sendFace(set, number); },
                                            .shopWanted =
                                                [this] {
                                                    m_scene.openShop("3");
                                                    closeUI();
                                                }}),
      m_record(find("Panel_jilu"), scene.services(), style.record)
{
    m_panel.set("footerHeight", style.footerHeight);
    for (const PageParts& parts : pages)
        onPress(find(parts.tab), [this, page = parts.page] { showPage(page); });
    // Phrases count from 1, and this number is sent along with the text.
    for (int number = 1; const QString& phrase : style.phrases)
        addPhrase(number++, phrase, style.phraseWidth);
    onPress(find("Button_send"), [this] { sendText(ChatType::Text, 0, m_field.text()); });
    m_field.onEdit([this](EditBox::Event event) {
        // This event does not come through onPress, so it tests m_isTouch itself. closeUI clears
        // the flag before it ends editing, so a Returned event raised by that sends nothing.
        if (event == EditBox::Event::Returned && m_isTouch && !m_field.text().isEmpty())
            sendText(ChatType::Text, 0, m_field.text());
    });
    onPress(
        find("pnlMask"), [this] { closeUI(); }, false);
    // Needed here because m_page already starts as Faces, and showPage returns early for the
    // current page.
    showPages(true);
    setZOrder(100);
    hide();
}

void ChatPanel::onShow(ChatPage page)
{
    m_faces.prepare();
    show();
    showPage(page);
    // Drops a closing slide still under way, whose last step would hide the panel just opened.
    m_panel.stopAllActions();
    m_panel.setPosition(m_place - slide);
    m_panel.run(sequence(moveTo(slideTime, m_place), call([this] { m_isTouch = true; })));
}

void ChatPanel::closeUI()
{
    m_isTouch = false;
    m_field.endEditing();
    m_panel.stopAllActions();
    // Starts from wherever the panel is now. Once it is hidden, onClosed can reset the content and
    // the panel returns to its place unseen. If onShow interrupts the slide, this last step,
    // onClosed included, does not run.
    m_panel.run(sequence(moveTo(slideTime, m_place - slide), call([this] {
                             hide();
                             onClosed();
                             m_panel.setPosition(m_place);
                         })));
}

bool ChatPanel::closeByBackKey()
{
    if (!isVisible())
        return false;
    // Also while it slides, in or away: it then slides away from where it is.
    closeUI();
    return true;
}

void ChatPanel::showPage(ChatPage page)
{
    // Stores the new page and compares the old one in one step. Horns are therefore fetched on a
    // change to the record, not when the panel reopens on it.
    if (std::exchange(m_page, page) == page)
        return;
    showPages(true);
    if (page == ChatPage::Record)
        m_record.fetchHorns();
}

// Hiding leaves m_page alone, so showing again returns to the page that was open.
void ChatPanel::showPages(bool shown) const
{
    find("tabs").setVisible(shown);
    for (const PageParts& parts : pages) {
        const bool chosen = parts.page == m_page;
        find<Button>(parts.tab).setFace(parts.picture + QString(chosen ? "1.png" : ".png"));
        find(parts.content).setVisible(shown && chosen);
    }
    if (shown && m_page == ChatPage::Record)
        m_record.scrollToNewest();
}

void ChatPanel::onPress(const Node& button, Callback callback, bool clicks)
{
    button.onTap([this, callback = std::move(callback), clicks] {
        // Tested at the time of the tap, so one made during a slide does nothing and makes no
        // sound.
        if (!m_isTouch)
            return;
        if (clicks)
            m_scene.services().ui.playClick();
        callback();
    });
}

void ChatPanel::addPhrase(int number, const QString& phrase, double width)
{
    const Node row = find<ListView>("ListView_talk").append(find<Template>("Panel_phrase"));
    row.setName(QString("phrase%1").arg(number));
    const auto text = row.find<Label>("Label_phrase");
    text.setText(phrase);
    // A phrase 800 wide at a width of 380 needs 2.1 lines, rounded up to 3, so its row grows by
    // 100.
    if (const double lines = std::ceil(text.textSize().width() / width); lines > 1) {
        text.setWrapWidth(width);
        row.set("height", row.height() + phraseLineHeight * (lines - 1));
    }
    onPress(row, [this, number, phrase] { sendText(ChatType::Phrase, number, phrase); });
}

void ChatPanel::sendText(ChatType type, int number, const QString& text)
{
    if (text.isEmpty())
        m_scene.services().ui.showToast(m_scene.services().texts("cannot_be_empty"));
    else
        send(type, number, text, addressee());
    // The field is cleared in each case, so sending a quick phrase also discards a half-typed
    // line.
    m_field.setText({});
}

void ChatPanel::sendFace(FaceSet set, int number)
{
    // Faces come from FacePage's callback rather than through onPress, so the flag and the click
    // sound are handled here.
    if (!m_isTouch)
        return;
    m_scene.services().ui.playClick();
    // While IsZhan holds, the face is dropped and the panel just closes. Otherwise it goes out
    // with no addressee, even when a player has been picked.
    if (m_scene.IsZhan())
        closeUI();
    else
        send(set == FaceSet::Vip ? ChatType::VipFace : ChatType::Face, number);
}

void ChatPanel::send(ChatType type, int number, const QString& text, Uid atUid)
{
    m_scene.onSocketChat(type, number, text, atUid);
    closeUI();
}

} // namespace quorvel
