/*
 * Builds the settings panel in the constructor and carries out what its buttons ask. The switches
 * are driven by the table in the header: the constructor reads their stored values into m_off,
 * draw shows that state, and toggle flips it, stores it and passes music and effects on to the
 * sound manager. Help and questions replace the panel, while a legal text opens with the panel
 * left in place.
 */
#include "features/settings/SettingInfo.h"

#include "features/settings/LegalTexts.h"
#include "routes/Scenes.h"
#include "routes/Settings.h"
#include "routes/Tips.h"
#include "services/Services.h"
#include "wire/Commands.h"

namespace quorvel {
namespace {

constexpr Millis logoutWait = 20s;

// Gives the key of a text, not the text itself. A login type other than Facebook or Line counts as
// a guest.
QString accountKey(int loginType)
{
    if (loginType == LoginType::Facebook)
        return "fb_account";
    return loginType == LoginType::Line ? "line_account" : "tourist_account";
}

} // namespace

SettingInfo::SettingInfo(Services& services, const Node& parent)
    : Dialog(services, "SettingLayer"), m_services(services), m_parent(parent)
{
    const UiMgr& ui = services.ui;
    find<Label>("txtRegisterTime").setText(services.texts("setting_registered_date", services.userInfo.regtime));
    find<Label>("txtAccount").setText(services.texts(accountKey(services.userInfo.loginType)));
    ui.onClick(find("btnSwitch"), [this] { SwitchAccountOnClick(); });
    for (const SwitchRule& rule : switches) {
        // A stored 0 means on for Music, whose onValue is 0, but off for Shock, whose onValue is
        // 1. This must come before draw, which reads m_off and not the store.
        m_off[size_t(rule.which)] = !isOn(rule, services.gameData.getGameData<int>(rule.key));
        draw(rule);
        // The handler keeps a reference to the rule after the loop has ended, which works because
        // the table is static.
        ui.onClick(find(rule.button), [this, &rule] { toggle(rule); });
    }
    ui.onClick(find("pnlBtnBegin"), [this] { NewGuide(); });
    ui.onClick(find("pnlBtnHelp"), [this] { ShowHelpOnClick(); });
    ui.onClick(find("pnlBtnFAQ"), [this] { ShowWentiOnClick(); });
    ui.onClick(find("pnlBtnTerms"), [this] { ShowFuwuOnClick(1); });
    ui.onClick(find("pnlBtnPrivacy"), [this] { ShowFuwuOnClick(2); });
    ui.onClick(find("pnlBtnAbout"), [this] { ShowFuwuOnClick(3); });
    showVersion();

    const ListView list = find<ListView>("lvSetting");
    for (int row = 1; row <= 5; ++row) {
        const Node item = find("pnlItem" + QString::number(row));
        item.show();
        list.append(item);
    }
    find("btnClose").onTap([this] { clearDialog(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void SettingInfo::draw(const SwitchRule& rule) const
{
    find<Picture>(rule.button)
        .setPicture(m_off[size_t(rule.which)] ? "set/btnSwitchClose.png" : "set/btnSwitchOpen.png");
}

void SettingInfo::toggle(const SwitchRule& rule)
{
    bool& off = m_off[size_t(rule.which)];
    off = !off;
    draw(rule);
    // Stores the opposite of onValue for off: 1 - 0 = 1 for the music, 1 - 1 = 0 for the
    // vibration.
    m_services.gameData.setGameData(rule.key, off ? 1 - rule.onValue : rule.onValue);
    SoundManager& sound = m_services.sound;
    switch (rule.which) {
    case Switch::Music:
        // Set before the music is started or stopped, so the flag already holds the new state at
        // that moment.
        sound.isPlay = !off;
        if (off)
            sound.stopBackgroundMusic();
        else
            sound.playMusic("music_main", true);
        break;
    case Switch::Sound:
        sound.IsSound = !off;
        break;
    case Switch::Shock:
    case Switch::TuiSong:
        // The next vibration reads the key; push notices are the phone's.
        break;
    }
}

void SettingInfo::SwitchAccountOnClick()
{
    // The socket closes after the logout: that is no lost connection.
    m_services.link.expectClose();
    // The lobby's handler goes to the login screen on the reply, or after the wait without one.
    m_request.tell(CMD::CLIENT_LOGINOUT, {.awaited = CMD::SERVER_LOGINOUT_SUCCESS, .patience = logoutWait});
    clearDialog();
}

void SettingInfo::NewGuide()
{
    // The lobby's exit hides the panel.
    m_services.app.enterScene(routes::GuideScene);
}

void SettingInfo::ShowHelpOnClick()
{
    // Opened on the parent and not on this panel, which is cleared right after.
    m_services.dialogs.showSubDialog(m_parent, routes::HelpView);
    clearDialog();
}

void SettingInfo::ShowWentiOnClick()
{
    m_services.dialogs.showSubDialog(m_parent, routes::WentiView);
    clearDialog();
}

void SettingInfo::ShowFuwuOnClick(int tag) const
{
    // The tag is cast straight to LegalText, so the 1, 2 and 3 given in the constructor must match
    // its values.
    m_services.dialogs.showDialog(routes::TipsDialogL, legalText(m_services, LegalText(tag)));
}

void SettingInfo::showVersion() const
{
    const Label version = find<Label>("txtVersion");
    version.setText("V" + m_services.config.CLIENT_VERSION);
    if (!m_services.config.hasNewVersion())
        return;
    const Picture dot = version.add<Picture>("common/icon_red_1.png");
    dot.setAnchor(anchor::bottom);
    const Size size = version.textSize();
    // The text is measured after it is set. With a text of 80 by 20 in a label 30 high, the dot's
    // bottom stands at (80, 25), the top right corner of a text centred in height.
    dot.setPosition(size.width(), version.height() / 2 + size.height() / 2);
}

} // namespace quorvel
