#include "platform/PayDesk.h"

#include "platform/Settings.h"
#include "platform/SimulatedShell.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The form of an address's query, and the address without it.
std::pair<QString, Form> split(const QString& address)
{
    const QUrl url(address);
    Form form;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        form.emplace_back(key, value);
    return {url.adjusted(QUrl::RemoveQuery).toString(), form};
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

PayDesk::PayDesk(Clock& clock, Http& http, QString web, Chooser chooser, Settings* keep)
    : m_clock(clock), m_web(std::move(web)), m_chooser(std::move(chooser)), m_http(http), m_keep(keep)
{
    if (!m_keep)
        return;
    const QJsonArray kept = QJsonDocument::fromJson(m_keep->value(undeliveredKey)).array();
    for (const QJsonValue& entry : kept) {
        Report report{entry["address"].toString(), {}};
        for (const QJsonValue& field : entry["form"].toArray())
            report.form.emplace_back(field[0].toString(), field[1].toString());
        if (!report.address.isEmpty())
            m_undelivered.push_back(std::move(report));
    }
    if (!m_undelivered.empty())
        m_clock.after(this, 0ms, [this] { retry(); });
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
        const auto [to, form] = split(address);
        report(to, form, [answer](bool credited) { answer(credited); });
    }));
}

void PayDesk::payment(const NativeCall& call, const QString& channel)
{
    const bool card = call.method == "payByCashcard";
    const QString order = card ? argument(call, 1, "transactionid")
                               : argument(call, call.method == "payBySMSV2" ? 0 : 1, "transactionID");
    Form form{{"act", "pay.notify"}, {"order", order}};
    const auto credit = [this, call, form] {
        report(m_web + "/api.php", form, [call](bool credited) { answerCode(call, credited ? paid : declined); });
    };
    if (card) {
        const QString code = argument(call, 4, "cardNo");
        if (const int verdict = cardAnswer(code); verdict != paid) {
            m_clock.after(this, 0ms, [call, verdict] { answerCode(call, verdict); });
            return;
        }
        form.emplace_back("amount", QString::number(*cardValue(code)));
        report(m_web + "/api.php", form, [call](bool credited) { answerCode(call, credited ? paid : declined); });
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

void PayDesk::report(const QString& address, const Form& form, std::function<void(bool)> done)
{
    m_http.send(this, {.url = address, .method = HttpMethod::Post, .form = form},
                [this, address, form, done = std::move(done)](const HttpReply& reply) {
                    const auto answer = reply.ok() ? Json::parse(reply.body) : std::nullopt;
                    if (!answer)
                        keep(address, form);
                    done(answer && (*answer)["code"].intOr(0) == paid);
                });
}

void PayDesk::keep(const QString& address, const Form& form)
{
    qInfo("A payment could not be reported; it is reported again until its server answers");
    m_undelivered.push_back({address, form});
    save();
    if (!m_retrying) {
        m_retrying = true;
        m_clock.after(this, retryEvery, [this] { retry(); });
    }
}

// One report at a time, oldest first; whatever answer the server gives, it has heard of the payment.
void PayDesk::retry()
{
    m_retrying = false;
    if (m_undelivered.empty())
        return;
    m_retrying = true;
    const Report next = m_undelivered.front();
    m_http.send(this, {.url = next.address, .method = HttpMethod::Post, .form = next.form},
                [this](const HttpReply& reply) {
                    if (reply.ok() && Json::parse(reply.body)) {
                        m_undelivered.erase(m_undelivered.begin());
                        save();
                        m_clock.after(this, 0ms, [this] { retry(); });
                        return;
                    }
                    m_clock.after(this, retryEvery, [this] { retry(); });
                });
}

void PayDesk::save() const
{
    if (!m_keep)
        return;
    QJsonArray kept;
    for (const Report& report : m_undelivered) {
        QJsonArray form;
        for (const auto& [key, value] : report.form)
            form.append(QJsonArray{key, value});
        kept.append(QJsonObject{{"address", report.address}, {"form", form}});
    }
    if (kept.isEmpty())
        m_keep->remove(undeliveredKey);
    else
        m_keep->setValue(undeliveredKey, QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

} // namespace quorvel
