/*
 * Takes a player's message posted over the web, keeps it in that player's extras and, after a
 * fixed wait on the server's clock, fills in a ready-made reply chosen by kind and language.
 * receive() stores the entry with an empty reply and schedules answer(), which finds that entry
 * again by its time text, completes it, sets the "feedbackNew" mark and notifies the player. The
 * hall action user.getFeedBack then returns the history and clears the mark. Uploaded pictures lie
 * on the shelf under a uid and a serial, while the cards in replies are drawn on request from the
 * number in their name. The help texts are fixed tables in English and Thai.
 */
#include "server/Feedback.h"

#include "base/Utf8.h"
#include "server/Profiles.h"
#include "server/Server.h"
#include "server/SignIn.h"
#include "wire/Commands.h"
#include "wire/question.pb.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>

namespace quorvel::server {
namespace {

// Sent as "code" inside the JSON of the upload's reply.
enum Code { Success = 200, Refused = 400, NotSignedIn = 401 };
// The form sends these numbers as "type" and the entry stores them, so renumbering would change
// the meaning of saved entries. receive() tests only against the first and the last, so the values
// must stay contiguous.
enum class Kind { Account = 1, Payment = 2, Fault = 3, Advice = 4 };

// Serves both as the path registered with the web API and as the prefix of "reimg". The "img" of
// an entry holds the bare file name without it.
const QString folder = "feedback/";
constexpr int thailand = 4;

// A refusal, told in the language of the player, or of the district that the form names when no player signs it.
QJsonObject refusal(int code, bool thai, const char* msg, const char* inThai)
{
    // A refusal carries no "data" key; the reply to an accepted message does.
    return {{"code", code}, {"msg", QString::fromUtf8(thai ? inThai : msg)}};
}

// A player's picture is "<uid>-<serial>.png"; the service's own are "answer-<n>.png".
bool isPlayersName(const QString& name)
{
    // Anchored at both ends, so a name with a slash or with dots in front does not match:
    // "70012-3.png" does, "../70012-3.png" does not. An empty name fails too, and receive() counts
    // on that when it drops old entries.
    static const QRegularExpression pattern(R"(^\d{1,12}-\d{1,9}\.png$)");
    return pattern.match(name).hasMatch();
}

// Gives the number in the name of a reply's card, or nothing for another name. Six digits at most
// keep toInt() within range: "answer-12.png" gives 12, "answer-1234567.png" gives nothing.
std::optional<int> answerNumber(const QString& name)
{
    static const QRegularExpression pattern(R"(^answer-(\d{1,6})\.png$)");
    const auto match = pattern.match(name);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

bool hasControlCharacters(const QString& text)
{
    // A line break is let through, so a message may run over several lines; a tab or a carriage
    // return inside the text counts as a control character.
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control && c != u'\n'; });
}

QString answerTo(Kind kind, bool thai)
{
    switch (kind) {
    case Kind::Account:
        return thai ? "ขอบคุณที่ติดต่อเรา ทีมงานได้ตรวจสอบบัญชีของคุณแล้ว บัญชีของคุณใช้งานได้ตามปกติ "
                      "หากเล่นในฐานะผู้เยี่ยมชม แนะนำให้ผูกบัญชี Facebook หรือ LINE เพื่อไม่ให้ข้อมูลสูญหาย"
                    : "Thank you for writing. We have checked your account and it is in good standing. If you play "
                      "as a guest, link Facebook or LINE so that your chips are never lost with the phone.";
    case Kind::Payment:
        return thai ? "ขอบคุณสำหรับข้อมูล เราได้ตรวจสอบรายการซื้อของคุณแล้ว ชิปจะเข้าบัญชีทันทีที่การชำระเงินสำเร็จ "
                      "หากยังไม่ได้รับ กรุณาส่งรูปใบเสร็จมาให้เรา"
                    : "Thank you. We have looked at your purchases: chips are credited as soon as a payment "
                      "completes. If some are still missing, please send us a picture of the receipt.";
    case Kind::Fault:
        return thai ? "ขอบคุณที่แจ้งปัญหา ทีมงานได้รับรายงานแล้วและกำลังแก้ไขในเวอร์ชันถัดไป "
                      "ระหว่างนี้ลองปิดแล้วเปิดเกมใหม่อีกครั้ง"
                    : "Thank you for the report. Our team has reproduced it and a fix is on its way in the next "
                      "version. Meanwhile, restarting the game usually helps.";
    case Kind::Advice:
        // Leaves the switch for the text below, which also serves a value outside the enum, since
        // the kind is cast from a stored number.
        break;
    }
    return thai ? "ขอบคุณสำหรับคำแนะนำ เราได้ส่งต่อให้ทีมพัฒนาแล้ว ความคิดเห็นของคุณช่วยให้เกมดีขึ้นทุกวัน"
                : "Thank you for the idea! We have passed it on to the designers: ideas like yours make the game "
                  "better every week.";
}

// A picture that the service attaches now and then: a thank-you card.
QByteArray answerPicture(int number)
{
    // A new QImage holds uninitialised pixels, so the gradient has to cover the whole rectangle
    // before anything else is drawn.
    QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient room(0, 0, 0, image.height());
    room.setColorAt(0, QColor("#45246e"));
    room.setColorAt(1, QColor("#0d0820"));
    painter.fillRect(image.rect(), room);
    painter.setPen(QPen(QColor("#f2c66b"), 6));
    painter.setBrush(Qt::NoBrush);
    // The pen is 6 wide and centred on the outline. Moving the outline in by 6 puts the border
    // between 3 and 9 pixels from the edge, so none of it is cut off.
    painter.drawRoundedRect(image.rect().adjusted(6, 6, -6, -6), 24, 24);
    // Without this the gold pen of the border would outline the discs as well.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#ffd95e"));
    painter.drawEllipse(QPointF(180, 100), 56, 56);
    painter.setBrush(QColor("#e08a1e"));
    // Same centre and a radius of 40 inside 56, which leaves a ring 16 pixels wide: a coin.
    painter.drawEllipse(QPointF(180, 100), 40, 40);
    // Drawing text needs a QGuiApplication, even when the target is only an image.
    QFont font;
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor("#fff8ec"));
    painter.drawText(QRectF(0, 170, 360, 50), Qt::AlignCenter, QString("Thanks! #%1").arg(number));
    // Ends the painting before the image is encoded; otherwise the painter would stay active on it
    // until the function returns.
    painter.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    // The format has to be named, since a buffer has no file suffix to tell it by.
    image.save(&bytes, "PNG");
    return bytes.data();
}

// Holds bare pointers, which is enough because the tables fill it from string literals that live
// as long as the program.
struct Topic {
    const char* tab;
    std::vector<std::pair<const char*, const char*>> pairs;
};

// Built on the first call and then shared by reference. The order here is the order in which the
// client receives the tabs and questions. Nothing ties this table to the Thai one, so a change of
// a rule, such as the 500,000 chips for the bank, has to be made in both.
const std::vector<Topic>& englishTopics()
{
    static const std::vector<Topic> topics{
        {"Three-card",
         {{"How do I win a hand?",
           "Keep the best three cards until the end, or be the last one left. Best first: three of a kind, straight "
           "flush, flush, straight, pair, high card. The ace is high and A-2-3 is the lowest straight."},
          {"What does looking at my cards change?",
           "A player who has looked pays twice the current stake to follow or raise. Playing blind is cheaper, but "
           "you decide without seeing."},
          {"When can I compare hands?",
           "From the second round, pay one follow to compare your hand with another player's: the weaker hand is out."},
          {"What are card exchange and wild card?",
           "In card exchange you may change one card once a hand for two bases. In wild card every card of the "
           "turned-up rank stands for whatever card makes your hand best."}}},
        {"Hold'em",
         {{"How does a hand go?",
           "Two cards each, then betting before the flop, after the flop, the turn and the river. The best five of "
           "your two cards and the five on the board win."},
          {"What is the buy-in?",
           "To sit down you bring chips to the table, from twenty big blinds to ten times that. Tick the automatic "
           "top-up to fill them again between hands."},
          {"What are the pre-action boxes?",
           "Check or fold, check, and call any play for you as soon as your turn comes."}}},
        {"Hundreds",
         {{"How do I play Hundreds?",
           "Bet on any of the four plots during the 15 seconds of betting. A plot that beats the banker pays its "
           "stake times the multiple of its hand."},
          {"Can I be the banker?", "With 500,000 chips you may queue for the bank and hold it for up to ten hands."}}},
        {"Chips",
         {{"How do I get more chips?",
           "Win them at the tables, sign in every day, finish tasks and activities, or buy them in the shop."},
          {"I ran out of chips. What now?",
           "When you fall below the relief line the game offers help once in a while, and the shop always has a quick "
           "offer."},
          {"Can I sell or cash in chips?",
           "No. Chips are game items only: they are never bought back or exchanged for money."}}},
        {"VIP",
         {{"What does VIP give me?",
           "A badge on your profile, VIP faces at the tables, a daily chip bonus and more free renames."},
          {"What is SVIP?",
           "SVIP levels grow with your purchases and bring a daily award, chip transfers and a mark on your head."}}},
        {"Points",
         {{"What are points for?",
           "Points come from sign-in, tasks and activities, and you exchange them for prizes in the prize shop."},
          {"Do points expire?", "No, points stay on your account until you exchange them."}}},
    };
    return topics;
}

const std::vector<Topic>& thaiTopics()
{
    // Keeps the tabs of the English table in the same order, with as many questions under each.
    static const std::vector<Topic> topics{
        {"ไพ่สามใบ",
         {{"ชนะได้อย่างไร", "ถือไพ่สามใบที่ดีที่สุดจนจบ หรือเป็นคนสุดท้ายที่เหลืออยู่ เรียงจากสูงไปต่ำ: ตอง สเตรทฟลัช สี เรียง คู่ "
                          "ไพ่สูง เอสใหญ่สุด และ A-2-3 เป็นเรียงที่ต่ำที่สุด"},
          {"ดูไพ่แล้วต่างกันอย่างไร", "ผู้ที่ดูไพ่แล้วต้องจ่ายสองเท่าของเดิมพันเพื่อตามหรือเพิ่ม เล่นแบบไม่ดูไพ่จะถูกกว่า"},
          {"เปิดไพ่เทียบได้เมื่อไร", "ตั้งแต่รอบที่สอง จ่ายเท่ากับการตามหนึ่งครั้งเพื่อเทียบไพ่กับผู้เล่นอื่น มือที่แพ้จะออกจากตา"},
          {"โหมดเปลี่ยนไพ่และไพ่ไวลด์คืออะไร", "โหมดเปลี่ยนไพ่ให้เปลี่ยนไพ่ได้หนึ่งใบต่อตาโดยจ่ายสองเท่าของเดิมพันพื้นฐาน ส่วนโหมดไพ่ไวลด์ "
                                         "ไพ่ที่มีแต้มเดียวกับใบที่เปิดจะกลายเป็นไพ่ใดก็ได้ที่ทำให้มือดีที่สุด"}}},
        {"เท็กซัส โฮลเด็ม",
         {{"หนึ่งตาเล่นอย่างไร", "ทุกคนได้ไพ่สองใบ แล้ววางเดิมพันก่อนฟล็อป หลังฟล็อป เทิร์น และริเวอร์ ไพ่ห้าใบที่ดีที่สุดจากไพ่ในมือและบนโต๊ะชนะ"},
          {"ซื้อชิปเข้าโต๊ะคืออะไร", "ก่อนนั่งต้องนำชิปเข้าโต๊ะ ตั้งแต่ยี่สิบบิ๊กบลายด์ถึงสิบเท่าของจำนวนนั้น"},
          {"ปุ่มเลือกล่วงหน้าคืออะไร", "เช็กหรือหมอบ เช็ก และตามทุกราคา จะทำงานแทนคุณทันทีที่ถึงตา"}}},
        {"ไพ่ร้อย",
         {{"เล่นไพ่ร้อยอย่างไร", "วางเดิมพันบนช่องใดก็ได้ในสี่ช่องภายใน 15 วินาที ช่องที่ชนะเจ้ามือได้เงินเดิมพันคูณตัวคูณของไพ่"},
          {"เป็นเจ้ามือได้ไหม", "มีชิป 500,000 ขึ้นไปจึงต่อคิวเป็นเจ้ามือได้ และเป็นได้สูงสุดสิบตา"}}},
        {"ชิป",
         {{"ได้ชิปเพิ่มอย่างไร", "ชนะที่โต๊ะ เช็กอินทุกวัน ทำภารกิจและกิจกรรม หรือซื้อในร้านค้า"},
          {"ชิปหมดทำอย่างไร", "เมื่อชิปต่ำกว่าเกณฑ์ เกมจะช่วยเหลือเป็นครั้งคราว และร้านค้ามีข้อเสนอด่วนเสมอ"},
          {"ขายหรือแลกชิปเป็นเงินได้ไหม", "ไม่ได้ ชิปเป็นไอเท็มในเกมเท่านั้น ไม่รับซื้อคืนและไม่แลกเป็นเงิน"}}},
        {"VIP",
         {{"VIP ได้อะไรบ้าง", "ป้าย VIP บนโปรไฟล์ อีโมจิ VIP ที่โต๊ะ โบนัสชิปรายวัน และเปลี่ยนชื่อฟรีเพิ่ม"},
          {"SVIP คืออะไร", "ระดับ SVIP เพิ่มตามยอดซื้อ ได้รางวัลรายวัน โอนชิปได้ และมีสัญลักษณ์บนรูปโปรไฟล์"}}},
        {"แต้ม",
         {{"แต้มใช้ทำอะไร", "แต้มได้จากการเช็กอิน ภารกิจ และกิจกรรม นำไปแลกของรางวัลได้ที่ร้านแลกรางวัล"},
          {"แต้มหมดอายุไหม", "ไม่หมดอายุ แต้มจะอยู่ในบัญชีจนกว่าคุณจะนำไปแลก"}}},
    };
    return topics;
}

// Copies the table of one language into the message. The literals are UTF-8 already, which is what
// protobuf expects of its string fields. The version text is the same for both languages and does
// not follow the content of the tables.
question_pb::Question questionsFor(bool thai)
{
    question_pb::Question reply;
    reply.set_qver("1");
    for (const Topic& topic : thai ? thaiTopics() : englishTopics()) {
        // The message owns what add_qlist() and add_qa() return, so nothing here is freed.
        question_pb::Qlist* list = reply.add_qlist();
        list->set_tab(topic.tab);
        for (const auto& [question, answer] : topic.pairs) {
            question_pb::Qa* pair = list->add_qa();
            pair->set_q(question);
            pair->set_a(answer);
        }
    }
    return reply;
}

} // namespace

// With no picture folder in the options the shelf is given an empty path. Joining "feedback" to an
// empty QDir would instead name a folder under the working directory. The handlers below that
// capture this need the object alive for as long as they can be called.
Feedback::Feedback(Server& server)
    : m_server(server),
      m_shelf(server.options.pictureFolder.isEmpty() ? QString()
                                                     : QDir(server.options.pictureFolder).filePath("feedback"))
{
    server.web.onUpload("user.addFeedBack",
                        [this](const Query& form, const auto& file) { return receive(form, file); });
    server.web.onFolder(folder, [this](const QString& name) { return read(name); });
    // Asking reads the answers: the lobby's dot is for what came since.
    server.hall.onAction("user.getFeedBack", [](const Request& request) {
        // Read before it is removed, so that this reply still tells whether an answer came since
        // the last look.
        const bool unread = request.player.extras["feedbackNew"].toBool();
        request.player.extras.remove("feedbackNew");
        request.reply(QJsonObject{{"new", int(unread)}, {"data", historyOf(request.player)}});
    });
    server.hall.onAction("setting.getQuestion", [](const Request& request) {
        request.reply(questionsFor(Profiles::regionOf(request.player) == thailand));
    });
}

// Entries are stored oldest first, as receive() appends them, and are walked here from the back.
// Each is a copy, so dropping "type", which only answer() needs, leaves the stored entry whole.
QJsonArray Feedback::historyOf(const Player& player)
{
    QJsonArray newestFirst;
    const QJsonArray entries = player.extras["feedback"].toArray();
    // The index is signed: an empty history starts at -1 and the loop does not run.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        QJsonObject shown = entries[i].toObject();
        shown.remove("type");
        newestFirst.append(shown);
    }
    return newestFirst;
}

// Checks run from the sender to the text, the kind and the picture, and each refusal returns
// before the history is touched. Only a message that passes them all gets an entry and a scheduled
// answer.
QJsonObject Feedback::receive(const Query& form, const std::optional<FilePart>& file)
{
    // A form without a uid is looked up as 0. The pointer may be null up to the sign-in test
    // below.
    Player* player = m_server.accounts.find(form.integer("uid").value_or(0));
    // A banned player cannot sign in, and may still write: that is what the notice offers.
    const bool banned = player && player->bannedUntil > m_server.clock.wallTime().toSecsSinceEpoch();
    // An empty optional equals no number, so a form with neither a known uid nor a scid is
    // answered in English.
    const bool thai = player ? Profiles::regionOf(*player) == thailand : form.integer("scid") == thailand;
    // The null test has to stand first, because the rest reads through the pointer. A bot's uid
    // gets the same answer as an unknown one.
    if (!player || player->isBot || (!banned && !SignIn::holdsToken(*player, form.value("token"))))
        return refusal(NotSignedIn, thai, "Sign in again", "กรุณาเข้าสู่ระบบอีกครั้ง");
    // Trimmed before the tests, so a message of blanks alone counts as empty and the stored text
    // has no outer blanks.
    const QString content = form.value("content").trimmed();
    const int kind = form.integer("type").value_or(0);
    if (content.isEmpty() || utf8Length(content) > longestMessage || hasControlCharacters(content))
        return refusal(Refused, thai, "A message holds 1 to 200 characters", "ข้อความยาวได้ 1 ถึง 200 ตัวอักษร");
    // A missing type has become 0, below the first kind, and is refused here. This test is what
    // lets answer() cast the stored number back to a Kind.
    if (kind < int(Kind::Account) || kind > int(Kind::Advice))
        return refusal(Refused, thai, "Choose what the message is about", "กรุณาเลือกหัวข้อของข้อความ");

    // Stays empty when no picture comes, and an upload of no bytes is treated the same way.
    QString picture;
    if (file && !file->bytes.isEmpty()) {
        // The size is tested first, so that an oversized file is never handed on for decoding. 2
        // << 20 is 2,097,152 bytes, and a file of exactly that size still passes.
        const auto stored =
            file->bytes.size() > largestPicture ? std::nullopt : storedPicture(file->bytes, largestSide, storedSide);
        if (!stored)
            return refusal(Refused, thai, "A picture is a PNG or a JPEG of at most 2 MB",
                           "รูปภาพต้องเป็น PNG หรือ JPEG ขนาดไม่เกิน 2 MB");
        // A player without a serial starts at 1. The new serial is kept only once the file is
        // written: after a failed write with serial 2 on record, the next attempt is called 3
        // again.
        const int serial = player->extras["feedbackSerial"].toInt() + 1;
        picture = QString("%1-%2.png").arg(player->uid).arg(serial);
        if (!m_shelf.write(picture, *stored))
            return refusal(Refused, thai, "The picture cannot be kept", "บันทึกรูปภาพไม่ได้");
        player->extras["feedbackSerial"] = serial;
    }

    QJsonArray entries = player->extras["feedback"].toArray();
    // Taken once for both the entry and the scheduled answer. A second call to now() could differ
    // by a millisecond, and the answer would then find no entry.
    const QString time = now();
    entries.append(QJsonObject{{"content", content},
                               {"img", picture},
                               {"time", time},
                               {"reply", ""},
                               {"reimg", ""},
                               {"retime", ""},
                               {"type", kind}});
    // Runs after the append, so the 51st message pushes out the first. A loop also shortens a
    // history that is longer by more than one, as after lowering the limit.
    while (entries.size() > kept) {
        // An entry without a picture has an empty name, which does not match, so the shelf is
        // asked to remove only names of a player's picture.
        if (const QString old = entries.first().toObject()["img"].toString(); isPlayersName(old))
            m_shelf.remove(old);
        entries.removeFirst();
    }
    // toArray() gave a copy, so nothing above has changed the account until this line.
    player->extras["feedback"] = entries;
    m_server.accounts.saveSoon();
    // Carries the uid rather than the pointer, since the account is looked up again when the time
    // comes.
    m_server.clock.after(owner(), answerTime, [this, uid = player->uid, time] { answer(uid, time); });
    return {{"code", Success}, {"msg", ""}, {"data", QJsonObject()}};
}

// Completes one entry per call. If the account is gone, or newer messages have pushed the entry
// out of the history, nothing happens.
void Feedback::answer(Uid uid, const QString& time)
{
    Player* player = m_server.accounts.find(uid);
    if (!player)
        return;
    QJsonArray entries = player->extras["feedback"].toArray();
    // The elements are references into the array, which is why assigning to value further down
    // changes entries, whereas toObject() gives only a copy.
    for (auto&& value : entries) {
        QJsonObject entry = value.toObject();
        // Two messages of the same millisecond share a time. The first call fills the earlier one;
        // the second skips it, as its reply is no longer empty, and fills the later one.
        if (entry["time"].toString() != time || !entry["reply"].toString().isEmpty())
            continue;
        ++m_answers;
        entry["reply"] = answerTo(Kind(entry["type"].toInt()), Profiles::regionOf(*player) == thailand);
        entry["retime"] = now();
        // The count runs over the answers to all players: the first and second go without a card,
        // the third gets "feedback/answer-3.png". It starts from 0 with each Feedback object, but
        // a repeated number draws the same card.
        if (m_answers % picturedAnswers == 0)
            entry["reimg"] = folder + QString("answer-%1.png").arg(m_answers);
        value = entry;
        player->extras["feedback"] = entries;
        // Set before the broadcast goes out, so that a client which asks at once is told of
        // something new.
        player->extras["feedbackNew"] = true;
        m_server.accounts.saveSoon();
        player->send(hallBroadcast(HallEvent::FeedbackAnswered));
        return;
    }
}

// The name alone decides. A card is drawn afresh and never touches the shelf; the two patterns
// cannot both match, as one starts with a letter and the other with a digit. A name that fits
// neither gives nothing.
std::optional<QByteArray> Feedback::read(const QString& name) const
{
    if (const auto number = answerNumber(name))
        return answerPicture(*number);
    return isPlayersName(name) ? m_shelf.read(name) : std::nullopt;
}

QString Feedback::now() const
{
    // With the milliseconds: the time names the entry, and its picture in the client's cache.
    return m_server.clock.wallTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
}

} // namespace quorvel::server
