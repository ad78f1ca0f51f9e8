/*
 * Stores typed values as text under a key, and each player's state as one sealed JSON file. The
 * `setGameData` and `getGameData` families meet in `store` and `load`, which choose between
 * credential storage and plain settings. The player's state is held in memory, loaded on first use
 * through `state`, and written back whole after a change. Its path comes from the uid at the time
 * of loading, so `initData` must run again when another player signs in.
 */
#include "core/GameDataUtil.h"

#include "core/UserInfo.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QJsonArray>

namespace quorvel {
namespace {

constexpr int vipFaceOffset = 100;

bool isCredential(const QString& key)
{
    // Reading and writing both ask this. A key added here later is looked for in credential
    // storage, so a value already in the settings is no longer found.
    return key == "LoginMsg" || key == "logininfo";
}

} // namespace

GameDataUtil::GameDataUtil(Device& device, const Config& config, const UserInfo& userInfo)
    : m_device(device), m_config(config), m_userInfo(userInfo)
{}

void GameDataUtil::setGameData(const QString& key, int value)
{
    store(key, QByteArray::number(value));
}

void GameDataUtil::setGameData(const QString& key, double value)
{
    // With 17 significant digits the text reads back as exactly the same double; 0.1 is written as
    // "0.10000000000000001".
    store(key, QByteArray::number(value, 'g', std::numeric_limits<double>::max_digits10));
}

void GameDataUtil::setGameData(const QString& key, const QString& value)
{
    store(key, value.toUtf8());
}

void GameDataUtil::setGameData(const QString& key, const Json& value)
{
    if (value.isObject() || value.isArray())
        store(key, value.encode());
}

template <class Value>
Value GameDataUtil::getGameData(const QString& key, Value fallback) const
{
    const QByteArray bytes = load(key);
    // A Json falls back when the bytes do not parse. A bool falls back on anything but "true" and
    // "false", so a missing key with the fallback true reads as true.
    if constexpr (std::is_same_v<Value, Json>)
        return Json::parse(bytes).value_or(fallback);
    else if constexpr (std::is_same_v<Value, bool>)
        return bytes == "true" || (bytes != "false" && fallback);
    else if constexpr (std::is_same_v<Value, QString>)
        return QString::fromUtf8(bytes);
    else if constexpr (std::is_same_v<Value, int>)
        return bytes.toInt();
    else
        return static_cast<Value>(bytes.toDouble());
}

// The template's body is in this file, so other files can link only against the types listed here.
// A new type needs its own line.
template int GameDataUtil::getGameData(const QString&, int) const;
template float GameDataUtil::getGameData(const QString&, float) const;
template double GameDataUtil::getGameData(const QString&, double) const;
template bool GameDataUtil::getGameData(const QString&, bool) const;
template QString GameDataUtil::getGameData(const QString&, QString) const;
template Json GameDataUtil::getGameData(const QString&, Json) const;

void GameDataUtil::initData()
{
    // Made anew when a link stands in the folder's place: the state is neither read nor written where it points.
    const QString folder = m_device.deployment.writablePath("state");
    files::mkdirPrivate(m_device.deployment.home, folder);
    m_statePath = folder + "/player_" + QString::number(m_userInfo.uid) + ".dat";
    const auto saved = Json::parse(files::readSealed(m_statePath, m_device.stateKey()).value_or(QByteArray()));
    m_state = saved.value_or(Json()).value().toObject();
    // Only a file that could not be read and parsed is replaced; a good one is left untouched.
    if (!saved)
        saveState();
}

void GameDataUtil::setData(const QString& key, const Json& value)
{
    // Comes before the checks and the save: on first use it loads the file and sets the path that
    // `saveState` writes to.
    QJsonObject& values = state();
    if (key.isEmpty() || value.value().isUndefined() || value.value().isNull())
        return;
    values.insert(key, value.value());
    saveState();
}

Json GameDataUtil::getData(const QString& key, const Json& fallback)
{
    // The condition loads the state if need be, before `m_state` is read.
    return state().contains(key) ? Json(m_state.value(key)) : fallback;
}

void GameDataUtil::setFaceImage(int face, bool isVip)
{
    QJsonArray faces = getGameData<Json>("imageFace").value().toArray();
    // The seed is both the starting list and, by its length, the limit. In Thailand, using face 8
    // on a fresh list gives 1, 5, 11, 9, 15, 8; using face 3 instead pushes out the 1 and gives 5,
    // 8, 11, 9, 15, 3.
    QJsonArray seed;
    m_config.autoSwitch(
        {.Thailand = [&] { seed = {1, 5, 8, 11, 9, 15}; }, .Indonesia = [&] { seed = {1, 5, 8, 11, 9, 15, 16}; }});
    if (faces.isEmpty())
        faces = seed;

    // The offset keeps VIP face 5, stored as 105, apart from ordinary face 5. The sum is made in
    // 64 bits, so a large face number cannot overflow.
    const QJsonValue number(isVip ? qint64(face) + vipFaceOffset : face);
    if (const auto earlier = std::find(faces.begin(), faces.end(), number); earlier != faces.end())
        faces.erase(earlier);
    if (!seed.isEmpty()) {
        if (faces.size() >= seed.size())
            faces.removeFirst();
        faces.append(number);
    }
    setGameData("imageFace", Json(faces));
}

void GameDataUtil::setLoginInfo(int loginType, const QString& token)
{
    QJsonObject record{{"loginType", loginType}};
    // The record is replaced as a whole, so signing in as a guest also drops the token of an
    // earlier account.
    if (loginType != LoginType::Guest)
        record.insert("logintoken", token);
    setGameData("logininfo", Json(record));
}

QByteArray GameDataUtil::load(const QString& key) const
{
    return isCredential(key) ? m_device.credentials.value(key) : m_device.settings.value(key);
}

void GameDataUtil::store(const QString& key, const QByteArray& bytes)
{
    if (isCredential(key))
        m_device.credentials.setValue(key, bytes);
    else if (!key.isEmpty())
        m_device.settings.setValue(key, bytes);
}

QJsonObject& GameDataUtil::state()
{
    // An empty path is the sign that nothing has been loaded yet.
    if (m_statePath.isEmpty())
        initData();
    return m_state;
}

void GameDataUtil::saveState() const
{
    files::writeSealed(m_statePath, Json(m_state).encode(), m_device.stateKey());
}

} // namespace quorvel
