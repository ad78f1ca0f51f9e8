#include "platform/PayDesk.h"

#include "platform/Settings.h"
#include "platform/SimulatedShell.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QUrl>
#include <QUrlQuery>

namespace quorvel {
namespace {

constexpr int paid = 200;
constexpr int declined = 401;
constexpr int cancelled = 402;
constexpr int cardUsed = 508;
constexpr int cardWrong = 509;
constexpr int cardExpired = 510;
constexpr std::array cardValues{50, 90, 150, 300, 500, 1000};
constexpr const char* undeliveredKey = "payDeskUndelivered";

QString argument(const NativeCall& call, qsizetype position, const QString& name)
{
    return (call.isIos() ? call.arguments[name] : call.arguments.at(position)).text();
}

// The order that a store reports: the one it appended to the notification address, after whatever the address holds.
// The address itself is not followed: the report goes to the web API of the run, with the receipt's own fields alone.
QString orderOf(const QString& address)
{
    const QStringList orders = QUrlQuery(QUrl(address)).allQueryItemValues("order", QUrl::FullyDecoded);
    return orders.isEmpty() ? QString() : orders.back();
}

// What is said of a kept receipt's order in the log: a file's order can be of any length.
QByteArray shown(const QString& order)
{
    constexpr qsizetype longestShown = 40;
    return (order.size() > longestShown ? order.first(longestShown) + "..." : order).toUtf8();
}

void answerCode(const NativeCall& call, int code)
{
    if (!call.callback)
        return;
    const QString text = QString::number(code);
    call.callback(call.isIos() ? Json(QJsonObject{{"code", text}}) : Json(text));
}

} // namespace

int PayDesk::cardAnswer(const QString& code)
{
    const QString card = code.trimmed();
    if (cardValue(card))
        return paid;
    if (card == "2222")
        return cardUsed;
    if (card == "4444")
        return cardExpired;
    return cardWrong;
}

std::optional<int> PayDesk::cardValue(const QString& code)
{
    const QString card = code.trimmed();
    if (!card.startsWith("1111-"))
        return std::nullopt;
    bool number = false;
    const int value = card.sliced(5).toInt(&number);
    return number && std::ranges::find(cardValues, value) != cardValues.end() ? std::optional(value) : std::nullopt;
}

PayDesk::Chooser PayDesk::always(PayAnswer answer)
{
    return [answer](const PayQuestion&, const std::function<void(PayAnswer)>& done) { done(answer); };
}

PayDesk::Chooser PayDesk::askThePerson(Owner owner)
{
    return [owner](const PayQuestion& question, const std::function<void(PayAnswer)>& done) {
        auto* desk = new QProcess();
        const auto finish = [desk, done, owner] {
            desk->deleteLater();
            const QByteArray choice = desk->readAllStandardOutput().trimmed();
            if (!owner.alive())
                return;
            if (desk->error() == QProcess::FailedToStart)
                qWarning() << "Cannot start" << desk->program() << "- the payment is declined";
            done(choice == "approve"       ? PayAnswer::Approve
                 : choice == "unreachable" ? PayAnswer::Unreachable
                 : choice == "decline"     ? PayAnswer::Decline
                                           : PayAnswer::Cancel);
        };
        QObject::connect(desk, &QProcess::finished, desk, finish);
        QObject::connect(desk, &QProcess::errorOccurred, desk, [desk, finish](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                finish();
        });
        desk->start(QCoreApplication::applicationDirPath() + "/quorvel-paydesk",
                    {question.channel, question.goods, question.price});
    };
}

PayDesk::PayDesk(Clock& clock, Http& http, QString web, QByteArray key, Chooser chooser, Settings* keep)
    : m_clock(clock), m_web(std::move(web)), m_key(std::move(key)), m_chooser(std::move(chooser)), m_http(http),
      m_kept(keep ? keep->pathOf(undeliveredKey) : QString())
{
    m_kept.load(owner().guard([this](std::vector<KeptReceipt> kept) { loaded(std::move(kept)); }));
}

// Receipts kept by an earlier run go to this run's web API. A receipt whose fields are longer than any that the desk
// makes is no receipt of a store's: it stays kept, and is never sent.
void PayDesk::loaded(std::vector<KeptReceipt> kept)
{
    constexpr qsizetype longestField = 128;
    for (KeptReceipt& receipt : kept) {
        const bool reportable = std::ranges::all_of(std::array{&receipt.order, &receipt.amount, &receipt.sign},
                                                    [](const QString* field) { return field->size() <= longestField; });
        if (!reportable)
            qWarning("A kept receipt of order %s is none that a store makes; it stays kept and is not reported",
                     shown(receipt.order).constData());
        m_receipts.try_emplace(std::move(receipt.order),
                               Receipt{.amount = std::move(receipt.amount),
                                       .sign = std::move(receipt.sign),
                                       .state = reportable ? State::Waiting : State::Unreportable});
    }
    m_loaded = true;
    if (auto waiting = std::exchange(m_savesWaiting, {}); !waiting.empty()) {
        save([waiting = std::move(waiting)](bool written) {
            for (const auto& done : waiting) {
                if (done)
                    done(written);
            }
        });
    }
    round();
}

QString PayDesk::signature(const QString& order, const QString& amount, const QByteArray& key)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash((order + u'\n' + amount).toUtf8(), key, QCryptographicHash::Sha256).toHex());
}

void PayDesk::offerOn(SimulatedShell& shell)
{
    const auto accepted = [](const NativeCall& call) {
        return NativeResult{true, Json(call.isIos() ? QJsonValue(1) : QJsonValue(true))};
    };
    shell.offer("purchaseAnItem", [this, accepted](const NativeCall& call) {
        purchase(call);
        return accepted(call);
    });
    for (const auto& [method, channel] :
         {std::pair{"payBySMSV2", "SMS"}, {"payByCashcard", "Cash card"}, {"payByWallet", "LINE Pay"}}) {
        shell.offer(method, [this, accepted, channel = QString(channel)](const NativeCall& call) {
            payment(call, channel);
            return accepted(call);
        });
    }
}

void PayDesk::purchase(const NativeCall& call)
{
    QString address;
    QString product;
    if (call.isIos()) {
        const Json param = Json::parse(call.arguments["param"].text().toUtf8()).value_or(Json());
        address = param["url"].text() + "&order=" + param["gameorder"].text();
        product = param["goodsid"].text();
    } else {
        product = call.arguments.at(0).text();
        address = call.arguments.at(1).text();
    }
    const bool ios = call.isIos();
    const auto answer = [call, ios](bool success, bool unreachable = false) {
        if (!call.callback)
            return;
        if (ios)
            return call.callback(Json(QJsonObject{{"result", success ? "Succ" : "Fail"}}));
        call.callback(Json(success ? "success" : unreachable ? "disconnect" : "fail"));
    };
    const PayQuestion question{.channel = ios ? "App Store" : "Google Play", .goods = product, .price = {}};
    m_chooser(question, owner().guard([this, answer, address, ios](PayAnswer choice) {
        if (choice != PayAnswer::Approve)
            return answer(false, choice == PayAnswer::Unreachable && !ios);
        report(orderOf(address), {}, [answer](bool credited) { answer(credited); });
    }));
}

void PayDesk::payment(const NativeCall& call, const QString& channel)
{
    const bool card = call.method == "payByCashcard";
    const QString order = card ? argument(call, 1, "transactionid")
                               : argument(call, call.method == "payBySMSV2" ? 0 : 1, "transactionID");
    if (card) {
        const QString code = argument(call, 4, "cardNo");
        if (const int verdict = cardAnswer(code); verdict != paid) {
            m_clock.after(this, 0ms, [call, verdict] { answerCode(call, verdict); });
            return;
        }
        report(order, QString::number(*cardValue(code)),
               [call](bool credited) { answerCode(call, credited ? paid : declined); });
        return;
    }
    const QString price = argument(call, 2, "price");
    const PayQuestion question{.channel = channel, .goods = argument(call, 3, "propsName"), .price = price};
    m_chooser(question, owner().guard([this, call, order](PayAnswer choice) {
        if (choice == PayAnswer::Approve)
            return report(order, {}, [call](bool credited) { answerCode(call, credited ? paid : declined); });
        answerCode(call, choice == PayAnswer::Cancel ? cancelled : declined);
    }));
}

void PayDesk::report(const QString& order, const QString& amount, std::function<void(bool)> done)
{
    if (order.isEmpty())
        return done(false);
    const auto [at, added] =
        m_receipts.try_emplace(order, Receipt{.amount = amount, .sign = signature(order, amount, m_key)});
    // A receipt of that order that is on its way already: its answer settles this one too.
    if (at->second.state != State::Waiting)
        return done(false);
    const auto go = [this, order, done = std::move(done)] {
        const auto receipt = m_receipts.find(order);
        if (receipt == m_receipts.end() || receipt->second.state == State::Sending)
            return done(false);
        send(order, [done](Verdict verdict) { done(verdict == Verdict::Credited); });
    };
    if (!added || !m_kept.keeps())
        return go();
    // Kept before it goes: a game that dies while the report is on its way sends it again at its next start.
    at->second.state = State::Keeping;
    save(owner().guard([go](bool) { go(); }));
}

void PayDesk::send(const QString& order, std::function<void(Verdict)> answered)
{
    Receipt& receipt = m_receipts.at(order);
    receipt.state = State::Sending;
    ++m_sending;
    Form form{{"act", "pay.notify"}, {"order", order}};
    if (!receipt.amount.isEmpty())
        form.emplace_back("amount", receipt.amount);
    form.emplace_back("sign", receipt.sign);
    constexpr qint64 longestAnswer = 64 << 10;
    m_http.send(this,
                {.url = m_web + "/api.php",
                 .method = HttpMethod::Post,
                 .form = std::move(form),
                 .maxBytes = longestAnswer,
                 .timeOut = answerWithin},
                [this, order, answered = std::move(answered)](const HttpReply& reply) {
                    const auto answer = reply.ok() ? Json::parse(reply.body) : std::nullopt;
                    const int code = answer ? (*answer)["code"].intOr(0) : 0;
                    const Verdict verdict = !answer || !code          ? Verdict::Unanswered
                                            : code == credited        ? Verdict::Credited
                                            : code == nothingToCredit ? Verdict::NothingToCredit
                                                                      : Verdict::Refused;
                    --m_sending;
                    settle(order, verdict, code);
                    if (answered)
                        answered(verdict);
                    pump();
                });
}

void PayDesk::settle(const QString& order, Verdict verdict, int code)
{
    const auto found = m_receipts.find(order);
    if (found == m_receipts.end())
        return;
    Receipt& receipt = found->second;
    const int round = std::exchange(receipt.round, 0);
    receipt.state = State::Waiting;
    if (verdict == Verdict::Credited || verdict == Verdict::NothingToCredit) {
        m_receipts.erase(found);
        m_changed = true;
    } else {
        if (verdict == Verdict::Refused && !std::exchange(receipt.refusalSaid, true)) {
            qWarning("The server refused the payment report of order %s (code %d); its receipt stays kept",
                     shown(order).constData(), code);
        }
        if (verdict == Verdict::Unanswered)
            ++m_unanswered;
        const int doublings = std::min(receipt.failures++, 16);
        receipt.due = m_clock.now() + std::min(Millis(retryEvery.count() << doublings), Millis(longestWait));
        roundAt(receipt.due);
    }
    if (round) {
        if (--m_rounds[round] == 0) {
            m_rounds.erase(round);
            roundEnded();
        }
    } else if (m_rounds.empty() && m_changed) {
        // A purchase's own report, outside any round.
        save();
    }
}

void PayDesk::round()
{
    const int round = ++m_lastRound;
    const Millis now = m_clock.now();
    std::optional<Millis> later;
    for (auto& [order, receipt] : m_receipts) {
        if (receipt.state != State::Waiting)
            continue;
        if (receipt.due > now) {
            later = std::min(later.value_or(receipt.due), receipt.due);
            continue;
        }
        receipt.state = State::Queued;
        receipt.round = round;
        m_queue.push_back(order);
        ++m_rounds[round];
    }
    m_nextRound.cancel();
    if (later)
        roundAt(*later);
    pump();
}

void PayDesk::roundAt(Millis due)
{
    if (m_nextRound.active() && m_nextDue <= due)
        return;
    m_nextRound.cancel();
    m_nextDue = due;
    m_nextRound = m_clock.after(this, std::max(due - m_clock.now(), Millis(0)), [this] { round(); });
}

void PayDesk::pump()
{
    while (m_sending < reportsAtOnce && !m_queue.empty()) {
        const QString order = m_queue.front();
        m_queue.pop_front();
        if (const auto receipt = m_receipts.find(order);
            receipt != m_receipts.end() && receipt->second.state == State::Queued)
            send(order, {});
    }
}

// The file is written once for the round, with every receipt dropped so far.
void PayDesk::roundEnded()
{
    if (m_changed)
        save();
    if (const int unanswered = std::exchange(m_unanswered, 0))
        qInfo("%d payment reports were not answered; each is sent again later", unanswered);
}

void PayDesk::save(std::function<void(bool)> written)
{
    // What an earlier run kept is not read yet: writing now would replace it.
    if (!m_loaded) {
        m_savesWaiting.push_back(std::move(written));
        return;
    }
    m_changed = false;
    std::vector<KeptReceipt> kept;
    kept.reserve(m_receipts.size());
    for (const auto& [order, receipt] : m_receipts)
        kept.push_back({.order = order, .amount = receipt.amount, .sign = receipt.sign});
    m_kept.write(std::move(kept), std::move(written));
}

} // namespace quorvel
