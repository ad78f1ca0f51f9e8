// The compiled-in configuration, and the few values of it that start-up and sign-in fill in later.
#pragma once

#include "base/Json.h"
#include "base/Types.h"

#include <array>

namespace quorvel {

// Nothing selects Indonesia, though the texts and branches know it. None holds until a district is chosen.
enum class Language { None, Thailand, Indonesia, English };

// "Thailand", "Indonesia" or "English", as folders and text tables spell them; empty for None.
QString languageName(Language language);

// Plain numbers, because they arrive off the wire and may name a game that this client does not have.
namespace GameID {
inline constexpr int ZJH = 3001;
inline constexpr int Hundred = 4001;
inline constexpr int DZPK = 5001;
} // namespace GameID

struct District {
    const char* name;
    int code;
};

// In the order of the country picker.
inline constexpr std::array<District, 11> Districts{{
    {"USA", 1},
    {"Indonesia", 2},
    {"India", 3},
    {"Thailand", 4},
    {"Canada", 5},
    {"Australia", 6},
    {"Britain", 7},
    {"Ireland", 8},
    {"Euro_other", 9},
    {"MiddleEast", 11},
    {"other", 10},
}};

// 0 for a name that is not a district.
int getCodeByDistrict(const QString& name);
std::optional<QString> getDistrictByCode(int code);

// An edition of the app, with its app id on each platform.
struct Edition {
    int android;
    int ios;

    bool operator==(const Edition&) const = default;
};

namespace APP {
inline constexpr Edition APP_DZPK{2, 4};
inline constexpr Edition APP_DZPK_VEST01{3, 5};
} // namespace APP

struct LanguageBranches {
    Callback Thailand;
    Callback Indonesia;
    Callback English;
};

struct Config {
    static constexpr int CONFIG_SCREEN_WIDTH = 1280;
    static constexpr int CONFIG_SCREEN_HEIGHT = 720;
    static constexpr Language Base_Language = Language::Thailand;
    static constexpr const char* APP_GAME_NAME = "炸金花";

    int CFG_DEBUG = 6; // Messages of a greater level are not logged.
    bool LOG_TO_FILE = true;
    bool APP_DEBUG = false;
    bool APP_AUTOLOGIN = true;
    bool encodedRequests = false; // Web API requests and replies are enciphered under the deployment's request key.

    QString CLIENT_VERSION = "1.5.5";
    int LAN_PACK_VERSION = 0;
    bool newVersion = false; // Whether the last start-up reply offered a newer version.

    QString WEB; // The web API base, a setting of the deployment.
    QString WEB_DOWNLOAD_APP;
    QString HEAD_URL_PREF;
    QString GAMELOGO_PREF;

    Language language = Language::None;
    QString RESOURCE_ROOT = "res/Indonesia/";
    int MY_DISTRICT_CODE = 0;

    QString PhoneModel;
    int RealPhone = 0;
    QString UDID;
    QString AFID;
    QString ADID;

    int RegionChannel = 0; // Above 0, it overrides the channel id.
    int CHANNEL_ID = 0;    // Fixed before the language is known, so never the Thai channel.
    Edition APP_NAME = APP::APP_DZPK;

    QString WEBSERVER() const { return WEB + "/api.php"; }
    // The last start-up reply names a newer version: the settings and their button carry a dot.
    bool hasNewVersion() const;

    // Runs the branch of the current language. English falls back to Thailand; no other language has a fallback.
    //     config.autoSwitch({.Thailand = [&] { ... }, .Indonesia = [&] { ... }});
    void autoSwitch(const LanguageBranches& branches) const;
};

} // namespace quorvel
