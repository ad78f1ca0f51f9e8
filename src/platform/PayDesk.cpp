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

// What a store reports of the order that its notification address names: the address's own query, without a sign or
// an amount of its own. The address itself is not followed: the report goes to the web API of the run.
Form storeForm(const QString& address)
{
    Form form;
    for (const auto& [key, value] : QUrlQuery(QUrl(address)).queryItems(QUrl::FullyDecoded)) {
        if (key != "sign" && key != "amount")
            form.emplace_back(key, value);
    }
    if (std::ranges::find(form, QString("act"), &Form::value_type::first) == form.end())
        form.emplace(form.begin(), "act", "pay.notify");
    return form;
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
      m_keep(keep)
{
    if (!m_keep)
        return;
    // Receipts kept by an earlier run: only their forms count, and they go to this run's web API.
    const QJsonArray kept = QJsonDocument::fromJson(m_keep->value(undeliveredKey)).array();
    for (const QJsonValue& entry : kept) {
        Receipt receipt;
        for (const QJsonValue& field : entry["form"].toArray())
            receipt.form.emplace_back(field[0].toString(), field[1].toString());
        const auto order = std::ranges::find(receipt.form, QString("order"), &Form::value_type::first);
        if (order == receipt.form.end() || order->second.isEmpty())
            continue;
        receipt.order = order->second;
        m_receipts.push_back(std::move(receipt));
    }
    if (!m_receipts.empty())
        m_clock.after(this, 0ms, [this] { retry(); });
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
        report(storeForm(address), [answer](bool credited) { answer(credited); });
    }));
}

void PayDesk::payment(const NativeCall& call, const QString& channel)
{
    const bool card = call.method == "payByCashcard";
    const QString order = card ? argument(call, 1, "transactionid")
                               : argument(call, call.method == "payBySMSV2" ? 0 : 1, "transactionID");
    Form form{{"act", "pay.notify"}, {"order", order}};
    const auto credit = [this, call, form] {
        report(form, [call](bool credited) { answerCode(call, credited ? paid : declined); });
    };
    if (card) {
        const QString code = argument(call, 4, "cardNo");
        if (const int verdict = cardAnswer(code); verdict != paid) {
            m_clock.after(this, 0ms, [call, verdict] { answerCode(call, verdict); });
            return;
        }
        form.emplace_back("amount", QString::number(*cardValue(code)));
        report(form, [call](bool credited) { answerCode(call, credited ? paid : declined); });
        return;
    }
    const QString price = argument(call, 2, "price");
    const PayQuestion question{.channel = channel, .goods = argument(call, 3, "propsName"), .price = price};
    m_chooser(question, owner().guard([call, credit](PayAnswer choice) {
        if (choice == PayAnswer::Approve)
            return credit();
        answerCode(call, choice == PayAnswer::Cancel ? cancelled : declined);
    }));
}

void PayDesk::report(Form form, std::function<void(bool)> done)
{
    const auto field = [&form](const QString& key) {
        const auto found = std::ranges::find(form, key, &Form::value_type::first);
        return found == form.end() ? QString() : found->second;
    };
    const QString order = field("order");
    form.emplace_back("sign", signature(order, field("amount"), m_key));
    // Kept before it goes: a game that dies while the report is on its way sends it again at its next start.
    if (std::ranges::find(m_receipts, order, &Receipt::order) == m_receipts.end()) {
        m_receipts.push_back({.order = order, .form = std::move(form)});
        save();
    }
    send(order, [this, done = std::move(done)](const std::optional<Json>& answer) {
        if (!answer) {
            qInfo("A payment could not be reported; it is reported again until the server answers");
            retrySoon();
        }
        done(answer && (*answer)["code"].intOr(0) == paid);
    });
}

void PayDesk::send(const QString& order, std::function<void(std::optional<Json>)> answered)
{
    const auto receipt = std::ranges::find(m_receipts, order, &Receipt::order);
    if (receipt == m_receipts.end() || receipt->sending)
        return answered(std::nullopt);
    receipt->sending = true;
    m_http.send(this, {.url = m_web + "/api.php", .method = HttpMethod::Post, .form = receipt->form},
                [this, order, answered = std::move(answered)](const HttpReply& reply) {
                    const auto answer = reply.ok() ? Json::parse(reply.body) : std::nullopt;
                    const auto sent = std::ranges::find(m_receipts, order, &Receipt::order);
                    if (sent != m_receipts.end()) {
                        sent->sending = false;
                        // Whatever the server answered, it has heard of the payment.
                        if (answer) {
                            m_receipts.erase(sent);
                            save();
                        }
                    }
                    answered(answer);
                });
}

void PayDesk::retrySoon()
{
    if (std::exchange(m_retrying, true))
        return;
    m_clock.after(this, retryEvery, [this] {
        m_retrying = false;
        retry();
    });
}

// One receipt at a time, oldest first.
void PayDesk::retry()
{
    const auto next = std::ranges::find(m_receipts, false, &Receipt::sending);
    if (next == m_receipts.end())
        return;
    send(next->order, [this](const std::optional<Json>& answer) {
        if (answer)
            m_clock.after(this, 0ms, [this] { retry(); });
        else
            retrySoon();
    });
}

void PayDesk::save() const
{
    if (!m_keep)
        return;
    QJsonArray kept;
    for (const Receipt& receipt : m_receipts) {
        QJsonArray form;
        for (const auto& [key, value] : receipt.form)
            form.append(QJsonArray{key, value});
        kept.append(QJsonObject{{"form", form}});
    }
    if (kept.isEmpty())
        m_keep->remove(undeliveredKey);
    else
        m_keep->setValue(undeliveredKey, QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

} // namespace quorvel
