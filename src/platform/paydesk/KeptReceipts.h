// The file in which the desk keeps the receipts of approved payments until the server has answered for them. The
// file lies in the writable directory, which is outside: it is read as receipts alone, one to an order, and written
// on a thread of its own, so that thousands of receipts never hold up the interface.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace quorvel {

struct KeptReceipt {
    QString order;
    // The value of a cash card; empty for the other channels.
    QString amount;
    // The store's signature over the order and the amount.
    QString sign;

    bool operator==(const KeptReceipt&) const = default;
};

class KeptReceipts {
public:
    // Keeps nothing when the path is empty.
    explicit KeptReceipts(QString path);
    // Waits for the write under way, then writes the latest state asked for that had not begun: a receipt that was
    // to be kept is never lost to the end of the run.
    ~KeptReceipts();
    KeptReceipts(const KeptReceipts&) = delete;
    KeptReceipts& operator=(const KeptReceipts&) = delete;

    bool keeps() const { return !m_path.isEmpty(); }
    // What the file holds, read on the writer's thread and handed over on this one. A write asked for before it
    // comes would replace what the file holds unread.
    void load(std::function<void(std::vector<KeptReceipt>)> loaded);
    // Replaces what the file holds, on the writer's thread. `written` comes back on this thread once that state, or
    // a later one, is on the disk (true) or could not be written (false). States asked for while a write is under way
    // go together as one write, the latest.
    void write(std::vector<KeptReceipt> receipts, std::function<void(bool)> written = {});
    // Writes begun so far.
    int writes() const { return m_writes; }

    // One receipt to an order, with only a receipt's own fields, whatever else a kept form names. Of two forms of
    // one order, the first whose sign has the shape of a signature holds.
    static std::vector<KeptReceipt> parse(const QByteArray& content);
    static QByteArray encode(const std::vector<KeptReceipt>& receipts);

private:
    void begin();
    void finished(bool written);
    void wait();

    QString m_path;
    std::optional<std::vector<KeptReceipt>> m_next;
    // Those who asked for the next write, and those whose state the write under way holds.
    std::vector<std::function<void(bool)>> m_waiting;
    std::vector<std::function<void(bool)>> m_answering;
    std::future<void> m_writing;
    bool m_busy = false;
    int m_writes = 0;
    // The writer's answers come back through it, on the thread that made it; none comes once it is gone.
    QObject m_home;
};

} // namespace quorvel
