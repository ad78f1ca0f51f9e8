/*
 * Keeps receipts in one JSON file, with the reading and writing done in std::async tasks that post
 * their results back through m_home. A write only records the newest state and its callback;
 * begin() hands that state to a task, and finished() starts the next write if another state has
 * come meanwhile. The tasks work on their own copies of the path and the receipts, so the members
 * need no lock.
 */
#include "platform/paydesk/KeptReceipts.h"

#include "platform/Files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unordered_map>

namespace quorvel {
namespace {

// Hex HMAC-SHA256.
constexpr qsizetype signatureLength = 64;

bool looksSigned(const QString& sign)
{
    return sign.size() == signatureLength &&
           std::ranges::all_of(sign, [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

// The first value of each of a receipt's own fields; the rest of the form is not the desk's.
KeptReceipt receiptOf(const QJsonArray& form)
{
    KeptReceipt receipt;
    // A slot is taken by the first field of its name even when the value is not a string; the
    // member then stays empty, and a later field does not fill it.
    std::array<bool, 3> seen{};
    for (const QJsonValue& field : form) {
        const QString key = field[0].toString();
        const auto take = [&](std::size_t slot, QString& into) {
            if (!std::exchange(seen.at(slot), true))
                into = field[1].toString();
        };
        if (key == "order")
            take(0, receipt.order);
        else if (key == "amount")
            take(1, receipt.amount);
        else if (key == "sign")
            take(2, receipt.sign);
    }
    return receipt;
}

} // namespace

KeptReceipts::KeptReceipts(QString path) : m_path(std::move(path)) {}

KeptReceipts::~KeptReceipts()
{
    // The task posts to m_home, so it must end before the members go. Callbacks not yet answered
    // by then are never called.
    wait();
    if (m_next)
        files::write(m_path, encode(*m_next), files::Lasting::OldOrNew, files::Returns::OnDisk);
}

void KeptReceipts::wait()
{
    if (m_writing.valid())
        m_writing.wait();
}

void KeptReceipts::load(std::function<void(std::vector<KeptReceipt>)> loaded)
{
    // Without a path the answer comes from inside this call; otherwise it comes later, through the
    // event loop.
    if (!keeps())
        return loaded({});
    wait();
    m_writing = std::async(std::launch::async, [this, path = m_path, loaded = std::move(loaded)] {
        auto receipts = std::make_shared<std::vector<KeptReceipt>>(parse(files::read(path).value_or(QByteArray())));
        QMetaObject::invokeMethod(
            &m_home, [loaded, receipts] { loaded(std::move(*receipts)); }, Qt::QueuedConnection);
    });
}

std::vector<KeptReceipt> KeptReceipts::parse(const QByteArray& content)
{
    std::vector<KeptReceipt> receipts;
    std::unordered_map<QString, std::size_t> byOrder;
    for (const QJsonValue& entry : QJsonDocument::fromJson(content).array()) {
        KeptReceipt receipt = receiptOf(entry["form"].toArray());
        if (receipt.order.isEmpty())
            continue;
        // Maps an order to its place in the list, so a better form takes over the place of the
        // first: A unsigned, B, A signed gives A signed, then B.
        const auto [at, added] = byOrder.try_emplace(receipt.order, receipts.size());
        if (added)
            receipts.push_back(std::move(receipt));
        else if (KeptReceipt& first = receipts[at->second]; !looksSigned(first.sign) && looksSigned(receipt.sign))
            first = std::move(receipt);
    }
    return receipts;
}

// The form each receipt is reported with, as earlier runs kept it.
QByteArray KeptReceipts::encode(const std::vector<KeptReceipt>& receipts)
{
    QJsonArray kept;
    for (const KeptReceipt& receipt : receipts) {
        QJsonArray form{QJsonArray{"act", "pay.notify"}, QJsonArray{"order", receipt.order}};
        if (!receipt.amount.isEmpty())
            form.append(QJsonArray{"amount", receipt.amount});
        form.append(QJsonArray{"sign", receipt.sign});
        kept.append(QJsonObject{{"form", form}});
    }
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

void KeptReceipts::write(std::vector<KeptReceipt> receipts, std::function<void(bool)> written)
{
    if (!keeps()) {
        if (written)
            written(false);
        return;
    }
    // Replaces a state whose write has not begun, but keeps its callback. If B and C are asked for
    // while A is being written, B is never written, and the callbacks of both are answered by the
    // write of C.
    m_next = std::move(receipts);
    if (written)
        m_waiting.push_back(std::move(written));
    if (!m_busy)
        begin();
}

void KeptReceipts::begin()
{
    m_busy = true;
    ++m_writes;
    // Callbacks that come during this write gather in the emptied m_waiting, apart from those it
    // answers. m_next must hold a state here, as it is read unchecked below.
    m_answering = std::exchange(m_waiting, {});
    m_writing = std::async(std::launch::async, [this, path = m_path, receipts = *std::exchange(m_next, std::nullopt)] {
        // Nothing kept is no file at all.
        const bool written =
            receipts.empty() ? (QFile::remove(path), !QFile::exists(path)) : files::write(path, encode(receipts));
        QMetaObject::invokeMethod(
            &m_home, [this, written] { finished(written); }, Qt::QueuedConnection);
    });
}

void KeptReceipts::finished(bool written)
{
    // The task posts this call before it returns, so get() waits for its last steps and leaves the
    // future empty for wait().
    m_writing.get();
    m_busy = false;
    // Those who asked while this write was under way wait for the next, which holds their state.
    const auto done = std::exchange(m_answering, {});
    // Begun only after the old callbacks were taken out, since begin() fills m_answering anew.
    if (m_next)
        begin();
    for (const auto& callback : done)
        callback(written);
}

} // namespace quorvel
