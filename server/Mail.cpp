/*
 * Keeps each player's letters and the notices shared by everybody, and pays out the gifts that
 * letters carry. Letters are a JSON array in the player's `extras`, newest first; `letters` reads
 * it, and a change lasts only once `keep` has put the array back. Notices live in `m_notices`,
 * while a player stores just the highest notice id seen. Gifts are paid through `claim` and `pay`,
 * which empties the letter, and an emptied letter that has been read can be deleted.
 */
#include "server/Mail.h"

#include "server/Exchange.h"
#include "server/Profiles.h"
#include "server/Props.h"
#include "server/Server.h"
#include "wire/mail.pb.h"

#include <QBuffer>
#include <QPainter>

namespace quorvel::server {
namespace {

// Keys in a player's `extras`: the letters, the id for the next letter, and the highest notice id
// seen.
const QString mailKey = "mail";
const QString nextKey = "mailNext";
const QString noticesSeenKey = "noticesSeen";
// Beside a text, the same text in Thai.
const QString thaiSuffix = "Thai";

enum Outcome { Done = 0, Nothing = 1 };

// Also the list of prizes that can be paid. A letter's prize must be 0 or a key here: `pay`
// refuses others, and the mail list looks the picture up with `at`, which throws for a missing
// key.
const std::map<int, QString> pictures{
    {Mail::Chips_, "mail_chips.png"}, {Mail::Points, "mail_points.png"}, {Mail::Horns, "mail_horn.png"}};

constexpr int thailand = 4;

bool readsThai(const Player& player)
{
    return Profiles::regionOf(player) == thailand;
}

// What a claim paid, in the player's language.
QString amountText(int prize, qint64 amount, bool thai)
{
    // English grouping in both languages: 50000 chips read `50,000 chips`, and the Thai note has
    // the same `50,000`.
    const QString number = QLocale(QLocale::English).toString(amount);
    switch (prize) {
    case Mail::Chips_:
        return thai ? number + QString::fromUtf8(" ชิป") : number + " chips";
    case Mail::Points:
        return thai ? number + QString::fromUtf8(" แต้ม") : number + " points";
    case Mail::Horns:
        return thai ? QString::fromUtf8("ลำโพง × ") + number : number + " × loudspeaker";
    default:
        return number;
    }
}

// The Thai form of a text when there is one, else the English.
QString inLanguage(const QJsonObject& texts, const QString& key, bool thai)
{
    const QString inThai = texts[key + thaiSuffix].toString();
    return thai && !inThai.isEmpty() ? inThai : texts[key].toString();
}

// Posted in this order, each in front of the one before, so the welcome gift ends up on top. In a
// new box the ids run from 1 for the thanks to 4 for the welcome gift.
std::vector<Mail::Letter> firstLetters()
{
    const auto thai = [](const char* text) { return QString::fromUtf8(text); };
    return {
        {"Thanks for being here", "Read letters without a gift can be deleted one by one, or all at once.", 0, 0, 0,
         thai("ขอบคุณที่มาร่วมสนุก"), thai("จดหมายที่อ่านแล้วและไม่มีของรางวัล ลบได้ทีละฉบับหรือลบทั้งหมด")},
        {"Your VIP", "VIP members get daily chips, special faces and more. Renew to keep them.", 0, 0,
         Mail::renewalType, thai("VIP ของคุณ"), thai("สมาชิก VIP รับชิปทุกวัน อีโมพิเศษ และอีกมากมาย ต่ออายุเพื่อรับสิทธิ์ต่อ")},
        {"A loudspeaker for you", "Say hello to the whole lobby with these loudspeakers.", Mail::Horns, 3, 0,
         thai("ลำโพงสำหรับคุณ"), thai("ทักทายทุกคนในล็อบบี้ด้วยลำโพงนี้")},
        {"Welcome gift", "Welcome to the tables! Here are some chips to start with. Good luck!", Mail::Chips_, 50'000,
         0, thai("ของขวัญต้อนรับ"), thai("ยินดีต้อนรับสู่โต๊ะเกม! รับชิปไว้เริ่มเล่น ขอให้โชคดี!")},
    };
}

QImage drawPrize(QColor top, QColor bottom, const QString& mark)
{
    constexpr int size = 160;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the corners outside the disc must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(90, 50, 10), 6));
    // The pen is 6 wide and centred on the outline, so it reaches 3 pixels beyond the inset of 8
    // and still stays 5 inside the image.
    painter.drawEllipse(QRectF(8, 8, size - 16, size - 16));
    painter.setPen(QPen(QColor(255, 255, 255, 230), 4));
    painter.drawEllipse(QRectF(26, 26, size - 52, size - 52));
    QFont font;
    font.setBold(true);
    font.setPixelSize(64);
    painter.setFont(font);
    painter.setPen(QColor(70, 36, 6));
    painter.drawText(image.rect(), Qt::AlignCenter, mark);
    return image;
}

} // namespace

Mail::Mail(Server& server) : m_server(server)
{
    announce("Welcome to the lobby! Friends, mail and leaderboards are under the buttons below.",
             QString::fromUtf8("ยินดีต้อนรับ! เพื่อน จดหมาย และอันดับ อยู่ที่ปุ่มด้านล่าง"));
    announce("The weekly profit leaderboard starts again every Monday. The top ten win chips.",
             QString::fromUtf8("อันดับกำไรประจำสัปดาห์เริ่มใหม่ทุกวันจันทร์ สิบอันดับแรกรับชิป"));
    answerList();
    answerReading();
    answerRewards();
    answerDeleting();
    // The names in `pictures` are what the mail list sends, and `prizePicture` must answer to the
    // same ones.
    server.web.onFolder("reward/", &Mail::prizePicture);
}

// Draws the picture anew for each request and encodes it as PNG in memory. A name that belongs to
// no prize gives nothing.
std::optional<QByteArray> Mail::prizePicture(const QString& name)
{
    QImage image;
    if (name == pictures.at(Chips_))
        image = drawPrize(QColor(255, 226, 110), QColor(214, 142, 22), "$");
    else if (name == pictures.at(Points))
        image = drawPrize(QColor(170, 230, 255), QColor(52, 120, 214), "★");
    else if (name == pictures.at(Horns))
        image = drawPrize(QColor(255, 180, 200), QColor(200, 60, 100), "📢");
    else
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void Mail::announce(const QString& content, const QString& inThai)
{
    // Ids only rise, and the newest notice comes first. The seen mark relies on the rising ids.
    m_notices.prepend(QJsonObject{{"id", m_nextNotice++},
                                  {"content", content},
                                  {"content" + thaiSuffix, inThai},
                                  {"timestamp", m_server.clock.wallTime().toSecsSinceEpoch()}});
}

QJsonArray Mail::letters(Player& player)
{
    // The first letters are made when the box is first needed, be it by a request or by a `post`.
    // A box emptied later still has its key, so they do not come again.
    if (!player.extras.contains(mailKey)) {
        // The empty array must be in place before the loop: `post` calls `letters`, which would
        // otherwise find no key and recurse without end.
        player.extras[mailKey] = QJsonArray();
        for (const Letter& letter : firstLetters())
            post(player, letter);
    }
    return player.extras[mailKey].toArray();
}

void Mail::keep(Player& player, const QJsonArray& letters)
{
    player.extras[mailKey] = letters;
}

void Mail::post(Player& player, const Letter& letter)
{
    QJsonArray held = letters(player);
    // Starts at 1 and is never taken from the letters held, so a deleted letter's id is not given
    // out again. It also leaves 0 free to mean no letter in the requests.
    const int id = player.extras[nextKey].toInt(1);
    player.extras[nextKey] = id + 1;
    held.prepend(QJsonObject{{"id", id},
                             {"type", 0},
                             {"read", 0},
                             {"title", letter.title},
                             {"content", letter.content},
                             {"title" + thaiSuffix, letter.titleInThai},
                             {"content" + thaiSuffix, letter.contentInThai},
                             {"prize", letter.prize},
                             {"amount", letter.amount},
                             {"msgtype", letter.msgtype},
                             {"timestamp", m_server.clock.wallTime().toSecsSinceEpoch()}});
    // The oldest letters are at the end, so they are the ones cut.
    while (held.size() > keptLetters)
        held.removeLast();
    keep(player, held);
    m_server.accounts.saveSoon();
    // Sent for every letter, so a player's first look at the box sends one for each of the first
    // letters, ahead of the reply.
    player.send(hallBroadcast(HallEvent::NewMail));
}

int Mail::unreadNotices(const Player& player) const
{
    // Without a mark this is 0. With a mark of 2 and notices 1 to 3, one is unread; `mail.read`
    // without a `msg_id` moves the mark to the last id given out.
    const int seen = player.extras[noticesSeenKey].toInt();
    return int(
        std::ranges::count_if(m_notices, [seen](const QJsonValue& notice) { return notice["id"].toInt() > seen; }));
}

void Mail::answerList()
{
    Hall& hall = m_server.hall;
    hall.onAction("mail.getList", [this](const Request& request) {
        mail_pb::mailList list;
        const bool thai = readsThai(request.player);
        int unread = 0, rewards = 0, deletable = 0;
        for (const QJsonValue letter : letters(request.player)) {
            mail_pb::msg& row = *list.add_msg_list();
            // An unclaimed gift is a prize other than 0; `pay` sets it to 0, and there is no
            // separate flag to keep in step.
            const bool waiting = letter["prize"].toInt() != 0;
            row.set_id(letter["id"].toInt());
            row.set_type(letter["type"].toInt());
            row.set_read(letter["read"].toInt());
            row.set_isreward(waiting ? 1 : 0);
            if (waiting) {
                row.set_prop_id(letter["prize"].toInt());
                row.set_prop_num(letter["amount"].toInteger());
                row.set_prop_img(pictures.at(letter["prize"].toInt()).toStdString());
            }
            row.set_title(inLanguage(letter.toObject(), "title", thai).toStdString());
            row.set_content(inLanguage(letter.toObject(), "content", thai).toStdString());
            row.set_msgtype(letter["msgtype"].toInt());
            row.set_timestamp(letter["timestamp"].toInteger());
            // A box with just the four first letters counts 4 unread, 2 rewards and 0 deletable.
            // After `mail.quickReward` it is 2, 0 and 2, since claiming marks a letter read.
            unread += letter["read"].toInt() == 0;
            rewards += waiting;
            // Must match the test in `mail.quickDel`, so that the number shown is the number it
            // removes.
            deletable += !waiting && letter["read"].toInt() != 0;
        }
        for (const QJsonValue notice : m_notices) {
            mail_pb::msg& row = *list.add_notice_list();
            row.set_id(notice["id"].toInt());
            row.set_content(inLanguage(notice.toObject(), "content", thai).toStdString());
            row.set_timestamp(notice["timestamp"].toInteger());
        }
        list.set_msgcnt(unread);
        list.set_noticecnt(unreadNotices(request.player));
        list.set_rewardcnt(rewards);
        list.set_quickdelcnt(deletable);
        request.reply(list);
    });
    hall.onAction("mail.mailCnt", [this](const Request& request) {
        mail_pb::mailCnt count;
        // Goes through `letters`, so asking for the count alone also creates the first letters.
        count.set_msgcnt(int(std::ranges::count_if(
            letters(request.player), [](const QJsonValue& letter) { return letter["read"].toInt() == 0; })));
        count.set_noticecnt(unreadNotices(request.player));
        request.reply(count);
    });
}

void Mail::answerReading()
{
    m_server.hall.onAction("mail.read", [this](const Request& request) {
        Player& player = request.player;
        statusnote_pb::notes result;
        result.set_status(Nothing);
        if (!request.query.has("msg_id")) {
            // The notices, all at once.
            player.extras[noticesSeenKey] = m_nextNotice - 1;
            result.set_status(Done);
        } else {
            QJsonArray held = letters(player);
            // The reference writes into `held`, but `toObject` gives a copy, so the changed letter
            // has to be assigned back. An id that matches nothing leaves the status at `Nothing`.
            for (QJsonValueRef value : held) {
                QJsonObject letter = value.toObject();
                if (letter["id"].toInt() != request.query.integer("msg_id").value_or(0))
                    continue;
                letter["read"] = 1;
                value = letter;
                result.set_status(Done);
            }
            keep(player, held);
        }
        m_server.accounts.saveSoon();
        request.reply(result);
    });
}

// Changes the letter passed in and the player's balance, but not the stored box: the caller must
// put the letter back and call `keep`, or the gift would still be waiting there.
std::optional<QJsonObject> Mail::pay(Player& player, QJsonObject& letter)
{
    const int prize = letter["prize"].toInt();
    const qint64 amount = letter["amount"].toInteger();
    // Letters without a gift, already paid, or with an unknown prize are left as they are, with
    // not even the read mark set.
    if (!pictures.contains(prize) || amount <= 0)
        return std::nullopt;
    // Emptied first: whatever follows, it never pays again.
    letter["prize"] = 0;
    letter["amount"] = 0;
    letter["read"] = 1;
    switch (prize) {
    case Chips_:
        m_server.accounts.grant(player, amount);
        break;
    case Points:
        addPoints(player, amount, readsThai(player) ? QString::fromUtf8("ของขวัญทางจดหมาย") : "Mail gift",
                  m_server.clock.wallTime());
        player.send(hallBroadcast(HallEvent::BalanceChanged));
        break;
    case Horns:
        addProps(player, prop::horn, int(amount));
        player.send(hallBroadcast(HallEvent::BalanceChanged));
        break;
    }
    // One entry for each gift paid, with the amount taken before the letter was emptied.
    m_ledger.push_back({.uid = player.uid, .letter = letter["id"].toInt(), .prize = prize, .amount = amount});
    return QJsonObject{
        {"note", amountText(prize, amount, readsThai(player))}, {"img", pictures.at(prize)}, {"num", amount}};
}

// With an id, only that letter is tried; with nothing, the whole box is. The reply has one note
// per gift paid, so a second claim of the same letter pays nothing and answers `Nothing`.
statusnote_pb::statusnote Mail::claim(Player& player, std::optional<qint64> wanted)
{
    statusnote_pb::statusnote result;
    QJsonArray held = letters(player);
    for (QJsonValueRef value : held) {
        QJsonObject letter = value.toObject();
        if (wanted && letter["id"].toInteger() != *wanted)
            continue;
        if (const auto paid = pay(player, letter)) {
            statusnote_pb::notes& note = *result.add_note();
            note.set_note((*paid)["note"].toString().toStdString());
            note.set_status(Done);
            note.set_img((*paid)["img"].toString().toStdString());
            note.set_num((*paid)["num"].toInteger());
        }
        // Puts back the emptied letter; one that paid nothing goes back unchanged.
        value = letter;
    }
    keep(player, held);
    m_server.accounts.saveSoon();
    result.set_status(result.note_size() > 0 ? Done : Nothing);
    return result;
}

void Mail::answerRewards()
{
    m_server.hall.onAction("mail.getReward", [this](const Request& request) {
        // A missing id becomes 0, which no letter has, so it claims nothing rather than
        // everything.
        request.reply(claim(request.player, request.query.integer("msg_id").value_or(0)));
    });
    m_server.hall.onAction("mail.quickReward",
                           [this](const Request& request) { request.reply(claim(request.player, std::nullopt)); });
}

void Mail::answerDeleting()
{
    // A letter whose attachment waits is never deleted: the gift would be lost.
    const auto remove = [this](const Request& request, bool all) {
        Player& player = request.player;
        QJsonArray kept;
        int removed = 0;
        const qint64 wanted = request.query.integer("msg_id").value_or(0);
        for (const QJsonValue letter : letters(player)) {
            // Deleting all takes only read letters, while deleting by id takes an unread one as
            // well.
            const bool chosen = all ? letter["read"].toInt() != 0 : letter["id"].toInteger() == wanted;
            // A letter with three loudspeakers still waiting is kept even when chosen and read; if
            // it was the only one chosen, the status is `Nothing`.
            if (chosen && letter["prize"].toInt() == 0)
                ++removed;
            else
                kept.append(letter);
        }
        keep(player, kept);
        m_server.accounts.saveSoon();
        statusnote_pb::notes result;
        result.set_status(removed > 0 ? Done : Nothing);
        request.reply(result);
    };
    // Each handler holds its own copy of `remove`, which outlives this function but still points
    // at this `Mail`.
    m_server.hall.onAction("mail.delMsg", [remove](const Request& request) { remove(request, false); });
    m_server.hall.onAction("mail.quickDel", [remove](const Request& request) { remove(request, true); });
}

} // namespace quorvel::server
