// What the client keeps across runs: typed settings for the device, and an enciphered state for each player.
#pragma once

#include "core/Config.h"

#include <QJsonObject>

namespace quorvel {

struct Device;
struct UserInfo;

class GameDataUtil {
public:
    GameDataUtil(Device& device, const Config& config, const UserInfo& userInfo);

    // Every write is on disk when it returns. "LoginMsg" and "logininfo" carry a token and go to credential storage.
    void setGameData(const QString& key, int value);
    void setGameData(const QString& key, double value);
    void setGameData(const QString& key, std::same_as<bool> auto value) { store(key, value ? "true" : "false"); }
    void setGameData(const QString& key, const QString& value);
    // A table: an object or an array. Anything else is ignored.
    void setGameData(const QString& key, const Json& value);

    // getGameData<int>("Music"). A key that was never written reads as 0 or the empty text; only a bool and a Json
    // table take the fallback. Also for float, double and QString.
    template <class Value>
    Value getGameData(const QString& key, Value fallback = {}) const;

    // Opens the state of the signed-in player. A missing or altered file gives an empty state, which replaces it.
    void initData();
    // Rewrites the player's whole file. An absent value is ignored.
    void setData(const QString& key, const Json& value);
    Json getData(const QString& key, const Json& fallback = {});

    // Records a chat face in "imageFace", from least to most recently used. A VIP face counts from 100.
    void setFaceImage(int face, bool isVip);

    // Saves what the next start signs in with. A guest needs no token.
    void setLoginInfo(int loginType, const QString& token);

private:
    QByteArray load(const QString& key) const;
    void store(const QString& key, const QByteArray& bytes);
    QJsonObject& state();
    void saveState() const;

    Device& m_device;
    const Config& m_config;
    const UserInfo& m_userInfo;
    QString m_statePath; // Empty until a state is loaded.
    QJsonObject m_state;
};

} // namespace quorvel
