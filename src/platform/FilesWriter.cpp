#include "platform/FilesWriter.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quorvel::files::writer {
namespace {

using Written = std::function<void(bool)>;

struct Job {
    QByteArray content;
    Lasting lasting;
    std::vector<Written> written;
};

struct Path {
    // Not begun yet: a later write of the path takes its place.
    std::optional<Job> next;
    // Being written, on the writer's thread or on a caller's.
    std::optional<QByteArray> underWay;
};

Lasting stronger(Lasting one, Lasting other)
{
    return one == Lasting::OldOrNew || other == Lasting::OldOrNew ? Lasting::OldOrNew : Lasting::Refetched;
}

// Two spellings of one file are one path, so that its writes keep their order.
QString keyOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void answer(const std::vector<Written>& written, bool ok)
{
    for (const Written& each : written) {
        if (each)
            each(ok);
    }
}

// The disk is one to the process, and so is its writer: whoever writes a path, and whoever reads it, meets the
// others' writes of it here. Made at the first write and ended with the process, once every write has landed.
class Writer {
public:
    ~Writer()
    {
        {
            const std::scoped_lock locked(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void queue(const QString& key, const QByteArray& content, Lasting lasting, Written written)
    {
        {
            const std::scoped_lock locked(m_mutex);
            Path& path = m_paths[key];
            if (path.next) {
                path.next->content = content;
                path.next->lasting = stronger(path.next->lasting, lasting);
            } else {
                path.next = Job{content, lasting, {}};
                if (!path.underWay)
                    m_order.push_back(key);
            }
            path.next->written.push_back(std::move(written));
            m_count = m_paths.size();
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

    bool now(const QString& key, const QByteArray& content, Lasting lasting)
    {
        std::unique_lock locked(m_mutex);
        m_landed.wait(locked, [&] { return !m_paths.contains(key) || !m_paths[key].underWay; });
        Path& path = m_paths[key];
        std::vector<Written> superseded;
        if (path.next) {
            superseded = std::move(path.next->written);
            lasting = stronger(lasting, path.next->lasting);
            path.next.reset();
            std::erase(m_order, key);
        }
        path.underWay = content;
        m_count = m_paths.size();
        locked.unlock();
        const bool ok = writeWhole(key, content, lasting);
        landed(key);
        answer(superseded, ok);
        return ok;
    }

    std::optional<QByteArray> pending(const QString& path)
    {
        if (m_count == 0)
            return std::nullopt;
        const QString key = keyOf(path);
        const std::scoped_lock locked(m_mutex);
        const auto found = m_paths.find(key);
        if (found == m_paths.end())
            return std::nullopt;
        return found->second.next ? found->second.next->content : found->second.underWay;
    }

    void finish(const QString& path)
    {
        if (m_count == 0)
            return;
        const QString key = path.isEmpty() ? QString() : keyOf(path);
        std::unique_lock locked(m_mutex);
        m_landed.wait(locked, [&] { return key.isEmpty() ? m_paths.empty() : !m_paths.contains(key); });
    }

private:
    void run()
    {
        std::unique_lock locked(m_mutex);
        for (;;) {
            m_wake.wait(locked, [&] { return m_ending || !m_order.empty(); });
            if (m_order.empty())
                return;
            const QString key = m_order.front();
            m_order.pop_front();
            Path& path = m_paths[key];
            Job job = std::move(*path.next);
            path.next.reset();
            path.underWay = job.content;
            locked.unlock();
            const bool ok = writeWhole(key, job.content, job.lasting);
            landed(key);
            answer(job.written, ok);
            locked.lock();
        }
    }

    // The write under way of the path has ended: the next of the path may begin.
    void landed(const QString& key)
    {
        {
            const std::scoped_lock locked(m_mutex);
            Path& path = m_paths[key];
            path.underWay.reset();
            if (path.next)
                m_order.push_back(key);
            else
                m_paths.erase(key);
            m_count = m_paths.size();
        }
        m_wake.notify_all();
        m_landed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_landed;
    std::unordered_map<QString, Path> m_paths;
    // The paths whose next write may begin, in the order asked; each at most once.
    std::deque<QString> m_order;
    // How many paths are being written, read without the lock: reads of a file that nobody writes pay nothing.
    std::atomic<std::size_t> m_count = 0;
    bool m_ending = false;
    std::thread m_thread;
};

Writer& theWriter()
{
    static Writer writer;
    return writer;
}

} // namespace

void queue(const QString& path, const QByteArray& content, Lasting lasting, std::function<void(bool)> written)
{
    theWriter().queue(keyOf(path), content, lasting, std::move(written));
}

bool now(const QString& path, const QByteArray& content, Lasting lasting)
{
    return theWriter().now(keyOf(path), content, lasting);
}

std::optional<QByteArray> pending(const QString& path)
{
    return theWriter().pending(path);
}

void finish(const QString& path)
{
    theWriter().finish(path);
}

} // namespace quorvel::files::writer
