// Texts as long as a hostile service makes them: every string of a reply or a broadcast, in every list the lobby
// shows.
#include "Outside.h"

namespace quorvel::outside {

// Text of every script at once, as long as asked, in whole characters.
QString hugeText(qsizetype bytes)
{
    const QString piece = QString::fromUtf8("Wide text ยาวมาก 🂡 ") + QString(40, u'W');
    return piece.repeated(bytes / piece.toUtf8().size());
}

// Keys whose values the game needs as they are to go on at all: addresses, names of pictures, ids and the token.
bool keptAsIs(const QString& key)
{
    static const QStringList kept{"url", "img",  "icon", "pic", "head", "face", "token", "sign", "order",
                                  "id",  "time", "date", "act", "code", "type", "fid",   "cdn",  "path"};
    const QString lower = key.toLower();
    return std::ranges::any_of(kept, [&](const QString& part) { return lower.contains(part); });
}

void inflate(QJsonValue& value, const QString& key, const QString& huge, int& left)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto at = object.begin(); at != object.end(); ++at) {
            QJsonValue inner = at.value();
            inflate(inner, at.key(), huge, left);
            at.value() = inner;
        }
        value = object;
    } else if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto&& item : array) {
            QJsonValue inner = item;
            inflate(inner, key, huge, left);
            item = inner;
        }
        value = array;
    } else if (value.isString() && !keptAsIs(key) && left > 0) {
        bool number = false;
        value.toString().toDouble(&number);
        if (!number && !value.toString().isEmpty() && !value.toString().contains("://")) {
            value = huge;
            --left;
        }
    }
}

std::optional<quint64> readVarint(const QByteArray& bytes, qsizetype& at)
{
    quint64 value = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto byte = quint8(bytes[at++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

void writeVarint(QByteArray& bytes, quint64 value)
{
    for (; value > 0x7f; value >>= 7)
        bytes += char(value | 0x80);
    bytes += char(value);
}

bool isText(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return false;
    return std::ranges::all_of(text, [](QChar c) { return c >= u' ' || c == u'\n'; });
}

std::optional<QByteArray> inflateMessage(const QByteArray& bytes, const QByteArray& huge, int& left, int depth)
{
    QByteArray out;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto tag = readVarint(bytes, at);
        if (!tag || (*tag >> 3) == 0)
            return std::nullopt;
        const int wire = int(*tag & 7);
        writeVarint(out, *tag);
        if (wire == 0) {
            const auto value = readVarint(bytes, at);
            if (!value)
                return std::nullopt;
            writeVarint(out, *value);
        } else if (wire == 1 || wire == 5) {
            const int size = wire == 1 ? 8 : 4;
            if (at + size > bytes.size())
                return std::nullopt;
            out += bytes.mid(at, size);
            at += size;
        } else if (wire == 2) {
            const auto size = readVarint(bytes, at);
            if (!size || at + qsizetype(*size) > bytes.size())
                return std::nullopt;
            const QByteArray inner = bytes.mid(at, qsizetype(*size));
            at += qsizetype(*size);
            const bool looksLikeAddress = inner.contains("://") || inner.contains(".png") || inner.contains(".jpg");
            const bool text = isText(inner) && !looksLikeAddress;
            std::optional<QByteArray> nested =
                !text && depth < 8 ? inflateMessage(inner, huge, left, depth + 1) : std::nullopt;
            const QByteArray value = text && left > 0 ? (--left, huge) : nested.value_or(inner);
            writeVarint(out, quint64(value.size()));
            out += value;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// Each list the lobby opens, its every reply and broadcast carrying a text of 1 MiB.
void Outside::hugeLists()
{
    server::Player& player = buyer();
    server::Player& friendOf = *m_server.accounts.find(m_receiver);
    player.friends.insert(friendOf.uid);
    friendOf.friends.insert(player.uid);
    if (!start())
        return check(false, "the lists reached the lobby");
    m_huge = true;
    m_server.hall.announce("a big win");
    pause(2'500);
    frames("1 MiB texts: marquee");
    QStringList stalls{"marquee=" + QString::number(m_stalls["1 MiB texts: marquee"], 'f', 0)};
    struct Step {
        QString name;
        std::vector<QPoint> taps;
        int closes = 1;
    };
    const std::vector<Step> steps{
        {"friends", {lobbyFriends}},
        {"mail", {lobbyMail}},
        {"notices", {lobbyMail, mailNotices}},
        {"ranks", {lobbyRanks}},
        {"loudspeaker", {lobbyHorn}},
        {"purchase records", {lobbyShop, shopHistory}, 2},
        {"transfer records", {lobbyHead, transferButton, transferHistory}, 3},
    };
    int opened = 0;
    for (const Step& step : steps) {
        for (const QPoint& at : step.taps) {
            m_window.tap(at.x(), at.y());
            pause(2'500);
        }
        pause(2'000);
        m_window.keepPicture("30-huge-" + QString(step.name).replace(' ', '-'));
        opened += int(m_window.running());
        for (int i = 0; i < step.closes; ++i) {
            m_window.key("Escape");
            pause(1'000);
        }
        // Each list's stall apart, its closing included, so that the longest names its list.
        const QString part = "1 MiB texts: " + step.name;
        frames(part);
        stalls << QString(step.name).replace(' ', '-') + u'=' + QString::number(m_stalls[part], 'f', 0);
        if (!m_window.running())
            break;
    }
    m_huge = false;
    say("huge_stalls_ms", stalls.join(u' '));
    say("huge_lists_opened", QString::number(opened) + " of " + QString::number(steps.size()));
    say("huge_game_alive", QString::number(int(m_window.running())));
    check(m_window.running(), "the game lived through texts of 1 MiB");
    stop();
}

} // namespace quorvel::outside
