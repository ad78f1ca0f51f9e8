// The daily tasks, the newcomer tasks and the quiz, counted from what the player really does.
#include "server/Request.h"
#include "server/Server.h"
#include "server/Tutorial.h"
#include "server/engagement/Engagement.h"
#include "wire/statusnote.pb.h"
#include "wire/task.pb.h"

namespace quorvel::server {
namespace {

constexpr int refused = 1;
constexpr int zjh = 3001;
constexpr int hundreds = 4001;
constexpr int holdem = 5001;
constexpr Chips chipsPerRightAnswer = 1'000;
constexpr int chipsProp = 1;
constexpr int pointsProp = 2;

// A task and the counter of the day's (or the newcomer's) record that it reads.
struct TaskDef {
    int id;
    QString parentClass;
    QString type;
    int level;
    QString name;
    // The same in Thai, for a player of the Thai district.
    QString thaiName;
    // Must match a key that count, checkAnswer or the list builders write into the record; any
    // other name reads as 0 and the task never fills up.
    QString counter;
    int target;
    Chips chips;
    qint64 points = 0;
};

// A claim is remembered by id alone, so ids must be unique within the list, and a changed id could
// be claimed a second time that day. Every reward must stay above 0, because the handlers take 0
// chips from pay to mean that nothing was paid.
const std::vector<TaskDef> dailyTasks{
    {1, "play", "basechips", 1, "Play 5 hands@at a three-card table", "เล่น 5 ตา@ที่โต๊ะไพ่สามใบ", "zjhPlayed", 5, 3'000},
    {2, "play", "any", 0, "Win 2 hands", "ชนะ 2 ตา", "won", 2, 5'000},
    {3, "play", "blindchips", 1, "Play 3 hands@of hold'em", "เล่น 3 ตา@ที่โต๊ะโฮลเด็ม", "holdemPlayed", 3, 4'000},
    {4, "play", "hundreds", 0, "Play 3 hands@at the Hundreds table", "เล่น 3 ตา@ที่โต๊ะร้อยคน", "hundredsPlayed", 3, 4'000},
    {5, "login", "sign", 0, "Sign in on the seven-day card", "เช็กอินรายวัน 7 วัน", "signed", 1, 1'000},
    {6, "friend", "add", 0, "Make a new friend", "เพิ่มเพื่อนใหม่", "friends", 1, 2'000},
};

// The tutorial table comes first: the onboarding's last step opens this list to lead the newcomer to it.
const std::vector<TaskDef> newcomerTasks{
    {100, "train", "1", 0, "Play the tutorial hand", "เล่นตาสอนเล่น", "newguide", 1, 2'000},
    {101, "play", "1", 0, "Play <text color=#ffd966>3</text> hands of three-card",
     "เล่นไพ่สามใบ <text color=#ffd966>3</text> ตา", "zjhPlayed", 3, 5'000, 20},
    {102, "play", "4", 0, "Play <text color=#ffd966>2</text> hands of Hundreds",
     "เล่นร้อยคน <text color=#ffd966>2</text> ตา", "hundredsPlayed", 2, 5'000},
    {103, "play", "5001", 0, "Play <text color=#ffd966>2</text> hands of hold'em",
     "เล่นโฮลเด็ม <text color=#ffd966>2</text> ตา", "holdemPlayed", 2, 5'000},
    {104, "login", "1", 0, "Sign in on the seven-day card", "เช็กอินรายวัน 7 วัน", "signed", 1, 3'000, 10},
    {105, "monthsign", "1", 0, "Sign in on the calendar", "เช็กอินรายเดือน", "calendar", 1, 3'000},
    {106, "game", "1", 0, "Answer the daily quiz", "ตอบคำถามประจำวัน", "quiz", 1, 2'000, 30},
};

struct Question {
    int id;
    QString text;
    QStringList options;
    QString thaiText;
    QStringList thaiOptions;
    QString answer;
};

// The answer letter goes by position and serves both languages, so the English and Thai options
// must stand in the same order: "B" in question 1 is the second option of either list. quizOfToday
// sends three options at most.
const std::vector<Question> questionBank{
    {1,
     "How many cards does each player hold at three-card?",
     {"Two", "Three", "Five"},
     "ในไพ่สามใบ ผู้เล่นแต่ละคนถือไพ่กี่ใบ?",
     {"สองใบ", "สามใบ", "ห้าใบ"},
     "B"},
    {2,
     "Which hand is the strongest at three-card?",
     {"Three of a kind", "Straight flush", "Flush"},
     "ไพ่ชุดใดสูงที่สุดในไพ่สามใบ?",
     {"ตอง", "สเตรทฟลัช", "ฟลัช"},
     "A"},
    {3, "Is A-2-3 the lowest straight?", {"Yes", "No"}, "A-2-3 เป็นสเตรทที่ต่ำที่สุดหรือไม่?", {"ใช่", "ไม่ใช่"}, "A"},
    {4, "How many seats has a hold'em table?", {"Six", "Nine", "Ten"}, "โต๊ะโฮลเด็มมีกี่ที่นั่ง?", {"หก", "เก้า", "สิบ"}, "B"},
    {5, "How many bet areas has the Hundreds table?", {"Four", "Six"}, "โต๊ะร้อยคนมีช่องเดิมพันกี่ช่อง?", {"สี่", "หก"}, "A"},
    {6, "Which is higher in a flush?", {"King high", "Queen high"}, "ในฟลัช ไพ่ใดสูงกว่า?", {"คิงสูง", "ควีนสูง"}, "A"},
};
// Must not exceed the size of the bank. Otherwise a question would come twice in a day, and since
// answers are kept by id, their number would never reach the number of questions and the quiz
// would never end.
constexpr int questionsADay = 3;

QJsonArray ids(const QJsonObject& record)
{
    return record["claimed"].toArray();
}
bool claimed(const QJsonObject& record, int id)
{
    return ids(record).contains(id);
}

} // namespace

// Adds one hand to each record that depends on it: daily tasks, newcomer tasks, rebate and
// invitation. Counters may grow past their targets here; the lists cap them when they are read.
void Engagement::count(Player& player, const Room& room, const HandOutcome& outcome)
{
    if (player.isBot)
        return;
    // Another game leaves the key empty: it advances no played counter, yet a win there still
    // counts as a win.
    const QString played = room.gameId == zjh        ? "zjhPlayed"
                           : room.gameId == holdem   ? "holdemPlayed"
                           : room.gameId == hundreds ? "hundredsPlayed"
                                                     : QString();
    for (const QString& key : {QString("tasks"), QString("novice")}) {
        // The daily record begins anew with the date, while the newcomer record runs on across
        // days, so the same hand has to be added to both.
        QJsonObject record = key == "tasks" ? daily(player, key) : state(player, key);
        if (!played.isEmpty())
            record[played] = record[played].toInt() + 1;
        // A hand that ends even, with a net of 0, is no win. A missing counter reads as 0, so the
        // first win makes it 1.
        if (outcome.net > 0)
            record["won"] = record["won"].toInt() + 1;
        keep(player, key, record);
    }
    // The profit of the rebate period, at the three-card and Hundreds tables only.
    if (room.gameId == zjh || room.gameId == hundreds) {
        QJsonObject rebate = rebateState(player);
        // The net goes in with its sign: a profit of 5,000 followed by a hand of -2,000 leaves
        // 3,000.
        rebate["profit"] = rebate["profit"].toInteger() + outcome.net;
        keep(player, "rebate", rebate);
    }
    // The hands of a bound newcomer, for the reward of binding.
    QJsonObject invite = state(player, "invite");
    // Without fromid nothing is stored, so hands played before the binding are not counted
    // afterwards.
    if (invite.contains("fromid")) {
        invite["handsSinceBinding"] = invite["handsSinceBinding"].toInt() + 1;
        keep(player, "invite", invite);
    }
}

// Builds the rows that the handlers both show and pay from. The sign-in and friend counters are
// worked out anew on each call and live only in this local copy of the record.
QJsonArray Engagement::taskList(Player& player)
{
    QJsonObject record = daily(player, "tasks");
    // The last sign-in must carry today's date; one from yesterday leaves the task open.
    record["signed"] = state(player, "sign7")["last"].toString() == dayText() ? 1 : 0;
    // New friends are the growth since the day's starting number: 12 now against 10 at the start
    // make 2. Losing friends would turn the difference negative, hence the floor of 0.
    record["friends"] = std::max(0, int(player.friends.size()) - record["friendsAtStart"].toInt());
    QJsonArray list;
    for (const TaskDef& task : dailyTasks) {
        // Progress is cut at the target, so 7 hands of 5 show as 5, and a finished task has both
        // numbers equal.
        list.append(QJsonObject{{"id", task.id},
                                {"parent_class", task.parentClass},
                                {"type", task.type},
                                {"level", task.level},
                                {"name", inThai(player) ? task.thaiName : task.name},
                                {"icon", QString("task%1.png").arg(task.id)},
                                {"u_number", std::min(record[task.counter].toInt(), task.target)},
                                {"number", task.target},
                                {"status", claimed(record, task.id) ? 1 : 0},
                                {"prop_num", task.chips}});
    }
    return list;
}

void Engagement::answerTasks()
{
    Hall& hall = m_server.hall;
    const auto claimable = [](const QJsonObject& task) {
        return task["status"].toInt() != 1 && task["u_number"].toInt() >= task["number"].toInt();
    };
    const auto toMessage = [](const QJsonObject& task) {
        task_pb::atask row;
        row.set_id(task["id"].toInt());
        row.set_parent_class(task["parent_class"].toString().toStdString());
        row.set_type(task["type"].toString().toStdString());
        row.set_level(task["level"].toInt());
        row.set_name(task["name"].toString().toStdString());
        row.set_icon(task["icon"].toString().toStdString());
        row.set_u_number(task["u_number"].toInt());
        row.set_number(task["number"].toInt());
        row.set_status(task["status"].toInt());
        row.set_prop_num(task["prop_num"].toInt());
        return row;
    };
    // Pays the task and marks it; false when it cannot be claimed.
    const auto pay = [this, claimable](Player& player, const QJsonObject& task) -> Chips {
        if (!claimable(task))
            return 0;
        // The record is read again for each payment, because task.getAllReward pays several tasks
        // in a row and each claim must join the ones just kept. Reusing an older copy would drop
        // them.
        QJsonObject record = daily(player, "tasks");
        QJsonArray taken = ids(record);
        taken.append(task["id"].toInt());
        record["claimed"] = taken;
        // The claim is kept before the chips go out, so the task is already marked when credit
        // runs.
        keep(player, "tasks", record);
        const Chips chips = task["prop_num"].toInteger();
        credit(player, chips);
        return chips;
    };
    // The handlers hold the helpers by value, since they run after answerTasks has returned and
    // its locals are gone.
    hall.onAction("task.getList", [this, claimable, toMessage](const Request& request) {
        task_pb::alist list;
        bool any = false;
        for (const QJsonValue& task : taskList(request.player)) {
            *list.add_tasklist() = toMessage(task.toObject());
            any = any || claimable(task.toObject());
        }
        list.set_reward(any ? 1 : 0);
        request.reply(list);
    });
    hall.onAction("task.haveReward", [this, claimable](const Request& request) {
        const QJsonArray tasks = taskList(request.player);
        task_pb::reward count;
        count.set_num(
            int(std::ranges::count_if(tasks, [&](const QJsonValue& task) { return claimable(task.toObject()); })));
        request.reply(count);
    });
    hall.onAction("task.getReward", [this, pay](const Request& request) {
        // An id that cannot be read becomes 0, which no task has, so the loop pays nothing and the
        // request ends in the failure below.
        const int id = int(request.query.integer("task_id").value_or(0));
        for (const QJsonValue& task : taskList(request.player)) {
            if (task["id"].toInt() != id)
                continue;
            if (const Chips chips = pay(request.player, task.toObject()); chips > 0) {
                statusnote_pb::notes note;
                note.set_status(0);
                note.set_num(chips);
                note.set_note(task["name"].toString().toStdString());
                return request.reply(note);
            }
        }
        request.fail("This task has nothing to collect.");
    });
    hall.onAction("task.getAllReward", [this, pay](const Request& request) {
        statusnote_pb::statusnote notes;
        // The list is built once, before the first payment. That is enough because each id stands
        // in it once, so no row can be paid twice in this loop.
        for (const QJsonValue& task : taskList(request.player)) {
            if (const Chips chips = pay(request.player, task.toObject()); chips > 0) {
                auto& note = *notes.add_note();
                note.set_status(0);
                note.set_num(chips);
            }
        }
        if (notes.note_size() == 0)
            return request.fail("There is nothing to collect.");
        notes.set_status(0);
        request.reply(notes);
    });
}

QJsonArray Engagement::noviceList(Player& player)
{
    QJsonObject record = state(player, "novice");
    // It is enough that a last sign-in exists, whatever its date; the daily task asks for today's.
    record["signed"] = state(player, "sign7").contains("last") ? 1 : 0;
    record["calendar"] = state(player, "month").contains("last") ? 1 : 0;
    record["newguide"] = Tutorial::isPaid(player) ? 1 : 0;
    QJsonArray list;
    for (const TaskDef& task : newcomerTasks) {
        // Chips come first, and points follow only where the task has them: task 101 gives 5,000
        // chips and 20 points, task 100 chips alone. novice.getReward pays from this same array,
        // so the amounts shown are the amounts paid.
        QJsonArray reward{QJsonObject{{"prop_id", chipsProp}, {"prop_num", task.chips}}};
        if (task.points > 0)
            reward.append(QJsonObject{{"prop_id", pointsProp}, {"prop_num", task.points}});
        list.append(QJsonObject{{"id", task.id},
                                {"parent_class", task.parentClass},
                                {"type", task.type},
                                {"level", task.level},
                                {"name", inThai(player) ? task.thaiName : task.name},
                                {"icon", QString("novice%1.png").arg(task.id)},
                                {"reward", reward},
                                {"u_number", std::min(record[task.counter].toInt(), task.target)},
                                {"number", task.target},
                                {"status", claimed(record, task.id) ? 1 : 0}});
    }
    return list;
}

void Engagement::answerNovice()
{
    Hall& hall = m_server.hall;
    hall.onAction("novice.getList", [this](const Request& request) {
        if (!isNewcomer(request.player))
            return request.refuse(notNovice, "Newcomer tasks are over.");
        // Counts down the days left, today included: 3 on the day of registration, then 2, then 1.
        // On the next day isNewcomer is false and the request is refused above.
        request.reply(QJsonObject{{"trainday", trainDays - daysSinceRegistration(request.player)},
                                  {"taskList", noviceList(request.player)}});
    });
    hall.onAction("novice.getReward", [this](const Request& request) {
        Player& player = request.player;
        const int id = int(request.query.integer("task_id").value_or(0));
        // Collecting is bound to the newcomer days as well, so a finished task that was not
        // collected in time can no longer be claimed.
        if (!isNewcomer(player))
            return request.refuse(notNovice, "Newcomer tasks are over.");
        for (const QJsonValue& value : noviceList(player)) {
            const QJsonObject task = value.toObject();
            if (task["id"].toInt() != id)
                continue;
            // Leaving the loop leads to the refusal at the end, which also answers an unknown id.
            if (task["status"].toInt() != 0 || task["u_number"].toInt() < task["number"].toInt())
                break;
            QJsonObject record = state(player, "novice");
            QJsonArray taken = ids(record);
            taken.append(id);
            record["claimed"] = taken;
            keep(player, "novice", record);
            Chips chips = 0;
            qint64 points = 0;
            QJsonArray shown;
            // The entries are summed by kind so that credit is called once for the whole task,
            // with 5,000 chips and 20 points for task 101.
            for (const QJsonValue& reward : task["reward"].toArray()) {
                const qint64 amount = reward["prop_num"].toInteger();
                const bool isChips = reward["prop_id"].toInt() == chipsProp;
                (isChips ? chips : points) += amount;
                // The reward folder's own pictures of chips and points.
                shown.append(QJsonObject{{"img", isChips ? "mail_chips.png" : "mail_points.png"},
                                         {"note", QString::number(amount) + unitWord(player, isChips)}});
            }
            credit(player, chips, points);
            return request.reply(shown);
        }
        request.refuse(refused, "This task has nothing to collect.");
    });
}

// The choice depends on the date alone, so all players get the same questions and both quiz
// handlers find the same set again without storing it. The language changes the texts, not the
// ids.
QJsonArray Engagement::quizOfToday(bool thai) const
{
    QJsonArray questions;
    // The start moves on by one each day and wraps around the bank. With 6 questions, a remainder
    // of 5 takes indexes 5, 0 and 1, which are ids 6, 1 and 2; the day after takes ids 1, 2 and 3.
    const int first = int(today().toJulianDay() % qint64(questionBank.size()));
    for (int index = 0; index < questionsADay; ++index) {
        const Question& question = questionBank[(first + index) % questionBank.size()];
        const QString letters = "abc";
        const QStringList& options = thai ? question.thaiOptions : question.options;
        QJsonObject row{{"id", question.id}, {"question", thai ? question.thaiText : question.text}};
        // All three option fields are filled even for a question with two options, whose third
        // text is then empty.
        for (int option = 0; option < 3; ++option) {
            row["option" + letters.mid(option, 1)] = option < options.size() ? options[option] : "";
            row[letters.mid(option, 1) + "type"] = "0";
        }
        questions.append(row);
    }
    return questions;
}

void Engagement::answerQuiz()
{
    Hall& hall = m_server.hall;
    hall.onAction("novice.getqaList", [this](const Request& request) {
        const QJsonObject answered = daily(request.player, "quiz")["answered"].toObject();
        QJsonArray open;
        for (const QJsonValue& question : quizOfToday(inThai(request.player))) {
            if (!answered.contains(QString::number(question["id"].toInt())))
                open.append(question);
        }
        request.reply(open);
    });
    hall.onAction("novice.checkAnswer", [this](const Request& request) {
        Player& player = request.player;
        const QString id = request.query.value("id");
        QJsonObject record = daily(player, "quiz");
        QJsonObject answered = record["answered"].toObject();
        // Only the ids matter here, so either language would do; the right answer is looked up in
        // the bank.
        const QJsonArray questions = quizOfToday(false);
        const auto asked = std::ranges::find_if(
            questions, [&](const QJsonValue& question) { return QString::number(question["id"].toInt()) == id; });
        // Each question is answered once: a second answer counts for nothing and pays nothing.
        if (asked == questions.end() || answered.contains(id))
            return request.refuse(refused, "This question has been answered.");
        // The search cannot miss, because the id was found among today's questions and those come
        // from this bank.
        const auto bank = std::ranges::find(questionBank, (*asked).toObject()["id"].toInt(), &Question::id);
        // The comparison is exact, capital letter included. Any other text counts as a wrong
        // answer and still uses up the question.
        const bool right = request.query.value("answer") == bank->answer;
        answered[id] = right;
        record["answered"] = answered;
        const bool over = answered.size() >= questions.size();
        // Counts all of today's answers, this one included, so the amount in the reply is a
        // running total: two right answers so far show 2,000 chips.
        const int rights = int(std::ranges::count(answered, QJsonValue(true)));
        const Chips won = rights * chipsPerRightAnswer;
        keep(player, "quiz", record);
        // The chips are paid only with the day's last answer, so a quiz left unfinished pays
        // nothing. The newcomer task asks for a finished quiz, however many answers were right.
        if (over) {
            QJsonObject novice = state(player, "novice");
            novice["quiz"] = 1;
            keep(player, "novice", novice);
            credit(player, won);
        }
        request.reply(QJsonObject{{"result", right ? 1 : 0}, {"status", over}, {"right", rights}, {"num", won}});
    });
}

} // namespace quorvel::server
