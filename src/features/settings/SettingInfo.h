// The lobby's settings: how the player is signed in and since when, switching account, the four switches of
// vibration, sound effects, music and push notices, the tutorial, the help, the questions, the legal texts and the
// version. The switches live in the settings store and take effect at once.
#pragma once

#include "services/Waiting.h"
#include "ui/Dialog.h"

#include <array>

namespace quorvel {

struct Services;

class SettingInfo final : public Dialog {
public:
    enum class Switch { Music, Sound, Shock, TuiSong };
    struct SwitchRule {
        Switch which;
        const char* key;
        const char* button;
        // What is stored while the switch is on: the music and the effects store 1 for off.
        int onValue;
    };
    static constexpr std::array<SwitchRule, 4> switches{{{Switch::Music, "Music", "btnMusic", 0},
                                                         {Switch::Sound, "Sound", "btnSoundEffect", 0},
                                                         {Switch::Shock, "Shock", "btnVibration", 1},
                                                         {Switch::TuiSong, "TuiSong", "btnPush", 1}}};
    // A key that was never written reads 0: music and effects on, vibration and push off.
    static bool isOn(const SwitchRule& rule, int stored) { return stored == rule.onValue; }

    SettingInfo(Services& services, const Node& parent);

    void onShow() {}
    bool isKeptWhenClosed() const override { return false; }

private:
    void toggle(const SwitchRule& rule);
    void draw(const SwitchRule& rule) const;
    void SwitchAccountOnClick();
    void NewGuide();
    void ShowHelpOnClick();
    void ShowWentiOnClick();
    void ShowFuwuOnClick(int tag) const;
    void showVersion() const;

    Services& m_services;
    Node m_parent;
    // True while the switch is off, as it was stored when the panel was built.
    std::array<bool, 4> m_off{};
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
