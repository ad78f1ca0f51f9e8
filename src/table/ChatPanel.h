// The chat panel that slides in over every table: faces, quick phrases, the record, and a line to type.
// The three-card and hold'em tables' ChatLayer and the Hundreds table's panel each add their own buttons.
#pragma once

#include "stage/View.h"
#include "table/ChatRecord.h"
#include "table/FacePage.h"

namespace quorvel {

class GameSceneBase;

enum class ChatPage { Faces = 1, Phrases, Record };

struct ChatStyle {
    QStringList phrases;
    // A longer phrase wraps.
    double phraseWidth = 380;
    RecordStyle record;
    // Kept free between the pages and the bottom bar, as the node "footer".
    double footerHeight = 0;
};

// Add it to the scene, where it stays hidden until `onShow`. It keeps its content between openings.
class ChatPanel : public Layer {
public:
    virtual void onShow(ChatPage page = ChatPage::Faces);
    void closeUI();
    // The back key's share: true when the panel was on screen, which it then leaves.
    bool closeByBackKey();
    void showPage(ChatPage page);
    // Reads the player's uid, nick, picture and VIP title.
    void addItemToJilu(const PlayerInfo& player, const QString& text) { m_record.add(player, text); }

protected:
    ChatPanel(GameSceneBase& scene, const ChatStyle& style);

    // Taps count only while the panel is fully open.
    void onPress(const Node& button, Callback callback, bool clicks = true);
    // Sends through the scene and closes the panel.
    void send(ChatType type, int number, const QString& text = {}, Uid atUid = 0);
    // The current page's content and the tabs, or neither.
    void showPages(bool shown) const;
    virtual Uid addressee() const { return 0; }
    // The panel has slid away.
    virtual void onClosed() {}

    GameSceneBase& m_scene;
    EditBox m_field;

private:
    void addPhrase(int number, const QString& phrase, double width);
    void sendText(ChatType type, int number, const QString& text);
    void sendFace(FaceSet set, int number);

    Node m_panel;
    Point m_place;
    FacePage m_faces;
    ChatRecord m_record;
    ChatPage m_page = ChatPage::Faces;
    bool m_isTouch = false;
};

} // namespace quorvel
