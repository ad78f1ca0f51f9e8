/*
 * Runs the player's own profile as separate small edits, each with its own request, and keeps
 * services.userInfo in step with the name and sex. The constructor wires the controls, and
 * updateView fills them once the record asked for by onShow has come. A rename passes through
 * renameFun or a rename card count to the editor, then through confirmNick and sendEditNick to
 * onReceiverEditNick. m_isReturnBackpack links these paths: a rename started from the backpack
 * sets it, several other controls clear it, and closeFromButton reads it to choose between going
 * back and closing.
 */
#include "features/profile/UserInfoMy.h"

#include "base/Utf8.h"
#include "routes/Backpack.h"
#include "routes/Lobby.h"
#include "routes/Read.h"
#include "routes/Share.h"
#include "routes/Shop.h"
#include "routes/Tips.h"
#include "routes/Vip.h"
#include "services/Services.h"
#include "services/VipInfo.h"
#include "ui/VipMarks.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

// Any other status counts as a refusal: its note is shown and the old nick comes back.
enum NickStatus { Renamed = 0, NoRenameCard = 2 };

// Trailing spaces stay, so "  Ann " becomes "Ann ". Text made only of spaces becomes empty, which
// confirmNick rejects.
QString withoutLeadingSpace(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    return text.mid(first);
}

} // namespace

UserInfoMy::UserInfoMy(Services& services, const Node& parent) : ProfileDialog(services, "UserInfoMy"), m_parent(parent)
{
    const UiMgr& ui = services.ui;
    acceptHeadTaps();
    // The editor's controls stay hidden until openEditor swaps them with the name and signature.
    for (const char* hidden : {"pnlNameEdit", "btnNameOk", "btnNameCancel"})
        find(hidden).hide();
    showVipButton();
    find("btnSvip").setVisible(services.userInfo.svip_switch > 0);

    // Only a guest's nick and head are the game's to change; any account may rename with a card from the backpack.
    const bool isDirectLogin = services.userInfo.loginType == LoginType::Guest;
    find("btnHead").setVisible(isDirectLogin);
    find("btnRename").setVisible(isDirectLogin);
    ui.onClick(find("btnHead"), [this] {
        m_isReturnBackpack = false;
        choosePicture();
    });
    m_headFrame.onTap([this] {
        m_isReturnBackpack = false;
        showViewer();
    });
    ui.onClick(find("btnRename"), [this] {
        // At 1 the editor opens without a card count; otherwise the cards are counted first, and
        // the answer decides between editor and shop.
        if (m_services.userInfo.updateNick == 1)
            renameFun(false);
        else
            reqRenameCardCount();
    });
    ui.onClick(find("btnSex"), [this] { sendEditSex(); });

    const EditBox name = find<EditBox>("edtName");
    name.setLimit(longestNick);
    name.onEdit([this](EditBox::Event event) { editNick(event); });
    ui.onClick(find("btnNameOk"), [this] { confirmNick(); });
    ui.onClick(find("btnNameCancel"), [this] {
        m_isReturnBackpack = false;
        refuseFun();
    });
    const EditBox signature = find<EditBox>("edtSign");
    signature.setLimit(longestSignature);
    signature.onEdit([this](EditBox::Event event) { editSignature(event); });

    ui.onClick(find("btnVip"), [this] {
        m_isReturnBackpack = false;
        askVipInfo(m_services, m_request, find("btnVip"));
    });
    ui.onClick(find("btnSvip"), [this] { m_services.dialogs.showDialog(routes::SVipView, {}); });
    ui.onClick(find("btnBackpack"), [this] { enterBackpack(); });
    ui.onClick(find("btnShare"), [this] {
        m_isReturnBackpack = false;
        // The share card is built from the record, so a tap before the record has come opens
        // nothing.
        if (record())
            m_services.dialogs.showDialog(routes::ShareUserInfo, *record());
    });
    find("imgVip").onTap([this] {
        m_isReturnBackpack = false;
        m_services.dialogs.showDialog(routes::ShopView, {.Goldtype = "3"});
    });
    ui.onClick(find("btnTransfer"), [this] {
        m_isReturnBackpack = false;
        transfer();
    });
    ui.onClick(find("btnClose"), [this] { closeFromButton(); });
    find("pnlMask").onTap([this] { closeFromMask(); });

    services.heads.headUploaded.listen(this, [this] { updataIconResult(); });
    services.events.addEventListener(Events::sviphead, this, [this] { showSVipHeadMark(); });
    // Keeps the shown balance current while the dialog is open, without asking for the record
    // again.
    services.events.addEventListener(Events::userinfo, this, [this](const UserInfo& user) {
        find<Label>("txtChips").setText(m_services.formats.number_format(user.money));
    });
}

void UserInfoMy::onShow()
{
    open(m_services.userInfo.uid, {});
}

void UserInfoMy::updateView(const Profile& profile)
{
    ProfileDialog::updateView(profile);
    // This mark comes from services.userInfo rather than from the record, so the sviphead event
    // can redraw it without a new request.
    showSVipHeadMark();
}

std::optional<QString> UserInfoMy::vipBadgeOf(const Vip& vip) const
{
    if (const auto badge = ProfileDialog::vipBadgeOf(vip))
        return "Hall/" + *badge;
    // A membership that has run out still shows, greyed.
    if (vip.valid != 1 && vip.level.value_or(0) > 0)
        return "Hall/common/icon_Vip_Title_0.png";
    return std::nullopt;
}

QString UserInfoMy::emptySignature() const
{
    return m_services.texts("edit_sign_message");
}

void UserInfoMy::showVipButton() const
{
    const bool member = getVipLevel(m_services.userInfo.vip) > 0;
    const Node button = find("btnVip");
    button.find<Picture>("bg").setPicture(member ? "Hall/common/btn_yl_12.png" : "Hall/common/btn_gy_12.png");
    button.find<Picture>("imgMark").setPicture(member ? "Hall/userInfo/iconVipMark1.png"
                                                      : "Hall/userInfo/iconVipMark2.png");
}

void UserInfoMy::showSVipHeadMark()
{
    const UserInfo& user = m_services.userInfo;
    // A downgraded player gets a mark even at level 0. For anyone else at level 0 the call below
    // would take the mark away, hence the early return.
    const bool downgraded = user.svipStatus == 2;
    // A mark drawn before stays until there is another to draw.
    if (!downgraded && user.svipLv <= 0)
        return;
    showSVipMark(user.svipLv, downgraded);
}

void UserInfoMy::choosePicture()
{
    // The wait is set up before the picker opens, so its answer already has a taker. The chosen
    // path goes to the upload, and headUploaded later leads to updataIconResult.
    m_services.functions.waitForPicture(this, [this](const QString& path) { m_services.heads.sendData(path); });
    m_services.dialogs.showSubDialog(*this, routes::UserInfoPhoto);
}

void UserInfoMy::updataIconResult()
{
    // Only noted here; clear() tells the lobby, once, however many pictures were uploaded
    // meanwhile.
    m_ChangeIcon = true;
    showHead(m_services.userInfo.headIcon);
}

// Decides whether the editor may open at once. From the backpack, a free rename opens it directly,
// and without one the cards are counted first. From the button, which calls this only while
// updateNick is 1, it opens either way, with a toast first if a free rename is left.
void UserInfoMy::renameFun(bool isBackpack)
{
    const UserInfo& user = m_services.userInfo;
    if (isBackpack) {
        m_isReturnBackpack = true;
        if (user.freeRename <= 0)
            return reqRenameCardCount();
    } else if (user.freeRename > 0) {
        m_services.ui.showToast(m_services.texts("free_rename_cared"), UiMgr::centre, {find("titleTag"), find("bg")});
    }
    openEditor();
}

// Shows and hides the same controls that refuseFun swaps back. The two pairs of lists must stay in
// step, or a control remains hidden, or stays on screen, after an edit.
void UserInfoMy::openEditor()
{
    find<Label>("txtNameEdit").setText(m_services.userInfo.nick);
    for (const char* shown : {"pnlNameEdit", "btnNameOk", "btnNameCancel"})
        find(shown).show();
    // The name's marks would stand on the editor.
    for (const char* hidden : {"pnlName", "txtName", "edtSign", "imgSignPencil", "btnRename"})
        find(hidden).hide();
}

// Puts the normal view back and sends nothing, so cancelling, confirming and returning to the
// backpack can all use it. The nick comes from the record, or from the user info while there is no
// record.
void UserInfoMy::refuseFun()
{
    find<Label>("txtNameEdit").setText(record() ? record()->nick : m_services.userInfo.nick);
    for (const char* hidden : {"pnlNameEdit", "btnNameOk", "btnNameCancel"})
        find(hidden).hide();
    // After an edit the pencil shows for every account, also one that came through the backpack.
    for (const char* shown : {"pnlName", "txtName", "edtSign", "imgSignPencil", "btnRename"})
        find(shown).show();
}

// The label holds the text between edits and the box only while typing: Began copies label to box,
// Ended copies it back and empties the box. Nothing is sent until the OK button reaches
// confirmNick.
void UserInfoMy::editNick(EditBox::Event event) const
{
    const EditBox box = find<EditBox>("edtName");
    const Label value = find<Label>("txtNameEdit");
    if (event == EditBox::Event::Began) {
        box.setText(value.text());
        value.hide();
    } else if (event == EditBox::Event::Ended) {
        value.setText(box.text());
        box.setText({});
        value.show();
    }
}

void UserInfoMy::confirmNick()
{
    m_isReturnBackpack = false;
    const Label value = find<Label>("txtNameEdit");
    const QString nick = withoutLeadingSpace(value.text());
    // An empty nick leaves the editor open, with the current name put back for another try.
    if (nick.isEmpty()) {
        value.setText(record() ? record()->nick : m_services.userInfo.nick);
        return m_services.ui.showToast(m_services.texts("invalid_input"));
    }
    // The order matters: refuseFun writes the old nick into the editor's label, so showNick must
    // come after it. The new nick shows before the server has agreed, and a refusal is undone in
    // onReceiverEditNick.
    refuseFun();
    showNick(nick);
    sendEditNick(nick);
}

void UserInfoMy::showNick(const QString& nick) const
{
    // The head line is cut to nickLength while the editor keeps the full text: a nick of 15
    // characters shows its first 12 and "...".
    find<Label>("txtName").setText(limitNickLength(nick, nickLength));
    find<Label>("txtNameEdit").setText(nick);
}

void UserInfoMy::sendEditNick(const QString& nick)
{
    // Confirming an unchanged nick sends no request.
    if (nick == m_services.userInfo.nick)
        return;
    m_request.change<ProfileEdit>(CMD::CLIENT_EDIT_USERINFO_NAME, Query("user.updateUinfo").add("nick", nick),
                                  [this](const ProfileEdit& edit) { onReceiverEditNick(edit); },
                                  {.hold = Held::screen()});
}

void UserInfoMy::onReceiverEditNick(const ProfileEdit& edit)
{
    UserInfo& user = m_services.userInfo;
    const QString& note = edit.note;
    const int status = edit.status;
    if (status == Renamed) {
        // The local count follows the rename but never drops below 0, as a rename may also have
        // been paid with a card.
        if (user.freeRename > 0)
            --user.freeRename;
        m_services.ui.showToast(note);
        // The server's form of the nick is taken, not the typed one. It must be stored first,
        // since the calls below read it from user.nick.
        user.nick = edit.nick;
        renamed(user.nick);
        showNick(user.nick);
        m_services.lobby.nameChanged.notify();
        // From now on a tap on the rename button counts the cards first instead of opening the
        // editor.
        user.updateNick = 0;
        return;
    }
    if (status == NoRenameCard)
        offerShop(note);
    else
        m_services.ui.showToast(note);
    // user.nick is still the old one here, so this takes back the name that confirmNick showed
    // early.
    showNick(user.nick);
}

void UserInfoMy::offerShop(const QString& text) const
{
    // Captures the services and not this, so the OK handler does not depend on the dialog still
    // being there.
    const auto toShop = [&services = m_services](auto) {
        services.dialogs.showDialog(routes::ShopView, {.Goldtype = "2"});
    };
    m_services.dialogs.showDialog(routes::TipsDialogS,
                                  {.labTxt = text, .btnList = TipsData::twoButtons(), .cbOk = toShop});
}

void UserInfoMy::sendEditSex()
{
    if (m_sexing)
        return m_services.ui.showToast(m_services.texts("modify_too_quickly"));
    UserInfo& user = m_services.userInfo;
    const int old = user.sex;
    // Sex 1 becomes 2, and every other value, an unset one included, becomes 1.
    const int next = old == 1 ? 2 : 1;
    // The reply's note is the server's word, whatever its status. A failure reply puts the old sex back; no
    // connection fails at once, before anything has changed.
    const bool sent = m_request.change<StatusNote>(
        CMD::CLIENT_EDIT_USERINFO_SEX, Query("user.updateUinfo").add("sex", next),
        [this](const StatusNote& reply) { m_services.ui.showToast(textOf(reply.note, bound::title)); },
        {.hold = Held::none(), .timeOut = {}, .onFailure = [this, old] {
             // False in two cases: the request failed at once, before anything changed, or the
             // failure came after the lock ran out, when the sex may have been changed again and
             // the old value is out of date.
             if (!m_sexing)
                 return;
             m_services.userInfo.sex = old;
             showSex(old);
         }});
    if (!sent)
        return;
    // The new sex shows before the reply. Only the timer below releases the lock, so after a
    // failure too the player waits out the 60 seconds.
    m_sexing = true;
    user.sex = next;
    showSex(next);
    m_services.ui.showToast(m_services.texts("modify_sex_success"));
    m_sexLock.renew();
    m_services.clock.after(m_sexLock.owner(), sexLock, [this] { m_sexing = false; });
}

void UserInfoMy::showSex(int sex) const
{
    find<Picture>("imgSex").setPicture(sex == 1 ? "common/icon_gender_man.png" : "common/icon_gender_woman.png");
}

// Like editNick, the label holds the text and the box only the typing, but here the end of an edit
// sends it at once. Text equal to the label is not sent again. A cleared box empties the label and
// sends nothing.
void UserInfoMy::editSignature(EditBox::Event event)
{
    const EditBox box = find<EditBox>("edtSign");
    const Label value = find<Label>("txtSign");
    if (event == EditBox::Event::Began) {
        if (!value.text().isEmpty())
            box.setText(value.text());
        value.hide();
        return;
    }
    if (event != EditBox::Event::Ended)
        return;
    const QString typed = box.text();
    box.setText({});
    value.show();
    if (typed.isEmpty()) {
        value.setText({});
        // An empty string, unlike no value, records that the box was edited and cleared.
        m_sign = QString();
        return;
    }
    if (typed != value.text()) {
        value.setText(typed);
        sendEditSginature(typed);
    }
    m_sign = typed;
}

void UserInfoMy::sendEditSginature(const QString& text)
{
    m_request.change<ProfileEdit>(CMD::CLIENT_EDIT_USERINFO_SIGN, Query("user.updateUinfo").add("signature", text),
                                  [this](const ProfileEdit& edit) {
                                      m_services.ui.showToast(edit.note);
                                      // Only an accepted signature replaces the saved one, in the
                                      // form the server returned.
                                      if (edit.status == 0)
                                          setSavedSignature(edit.signature);
                                  },
                                  {.hold = Held::screen()});
}

void UserInfoMy::reqRenameCardCount()
{
    m_request.read<PropCount>(CMD::CHECK_RENAME_CARD, Query("prop.getPropInfo").add("id", renameCard),
                              [this](const PropCount& cards) { onReceiveRenameCardCount(cards); }, {.overlay = true});
}

void UserInfoMy::onReceiveRenameCardCount(const PropCount& cards)
{
    // One card is enough to open the editor. The count is only looked at, not lowered here; with
    // none, the shop is offered.
    if (cards.num > 0) {
        m_services.ui.showToast(m_services.texts("renameTip"), UiMgr::centre, {find("titleTag"), find("bg")});
        return openEditor();
    }
    offerShop(m_services.texts("renameCardNotEnough"));
}

void UserInfoMy::enterBackpack()
{
    m_isReturnBackpack = false;
    // Only the layout is hidden and the dialog lives on, so the backpack can call renameFun on it
    // and onShowCb can bring it back.
    layout().hide();
    m_services.dialogs.showDialog(routes::BackpackLayer,
                                  {.renameItemCb = owner().guard([this](bool isBackpack) { renameFun(isBackpack); }),
                                   .onShowCb = owner().guard([this] { layout().show(); })});
}

void UserInfoMy::closeFromButton()
{
    // Serves the close button and the back key. Reading the flag also clears it, so a backpack
    // rename leads back there once and the next press closes. In that case the dialog stays alive
    // under the backpack, and refuseFun resets the editor for its return.
    if (std::exchange(m_isReturnBackpack, false)) {
        enterBackpack();
        return refuseFun();
    }
    // The desktop's edit box may end without a word: what was typed goes once more. A cleared box is no edit (an
    // edit never sends an empty text), so it does not erase the saved signature here either.
    if (m_sign && !m_sign->isEmpty() && m_services.platform == Platform::Windows)
        sendEditSginature(*m_sign);
    clearDialog();
}

// A tap outside closes even in the middle of a backpack rename, without going back there.
void UserInfoMy::closeFromMask()
{
    m_isReturnBackpack = false;
    clearDialog();
}

void UserInfoMy::clear()
{
    // The lobby's head shows the new picture.
    if (std::exchange(m_ChangeIcon, false))
        m_services.lobby.headChanged.notify();
    ProfileDialog::clear();
}

} // namespace quorvel
