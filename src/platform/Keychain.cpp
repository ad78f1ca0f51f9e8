#include "platform/Keychain.h"

#include "base/Types.h"

#include <QThread>

#include <qt6keychain/keychain.h>

#include <future>
#include <map>

namespace quorvel {
namespace {

constexpr const char* service = "Quorvel";

// Real time, not the Clock's: the caller's thread is blocked meanwhile.
constexpr Millis patience = 2s;

// The library answers through an event loop. Giving it a thread of its own lets a caller wait for the answer without
// the game's events running underneath it.
class SystemKeychain final : public Keychain {
public:
    explicit SystemKeychain(QString install) : m_install(std::move(install)) {}

    ~SystemKeychain() override
    {
        m_thread->quit();
        // A thread stuck in a call to a dead service cannot be destroyed, and must not hold up the exit.
        if (!m_thread->wait(QDeadlineTimer(patience)))
            m_thread.release();
    }

    std::optional<QByteArray> read(const QString& key) override
    {
        if (auto ahead = m_ahead.extract(key))
            return wait(ahead.mapped());
        return wait(ask<QKeychain::ReadPasswordJob>(key, [](auto&) {}));
    }

    void readAhead(const QString& key) override
    {
        if (!m_silent && !m_ahead.contains(key))
            m_ahead.emplace(key, ask<QKeychain::ReadPasswordJob>(key, [](auto&) {}));
    }

    bool write(const QString& key, const QByteArray& secret) override
    {
        return wait(ask<QKeychain::WritePasswordJob>(key, [secret](auto& job) { job.setBinaryData(secret); }))
            .has_value();
    }

private:
    using Answer = std::optional<QByteArray>;

    static Answer answerOf(const QKeychain::ReadPasswordJob& job)
    {
        const bool answered = job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
        return answered ? Answer(job.binaryData()) : std::nullopt;
    }

    static Answer answerOf(const QKeychain::WritePasswordJob& job)
    {
        return job.error() == QKeychain::NoError ? Answer(QByteArray()) : std::nullopt;
    }

    // Nothing, without asking, once the keychain has failed to answer.
    template <class Job>
    std::future<Answer> ask(const QString& key, std::function<void(Job&)> prepare)
    {
        const auto promise = std::make_shared<std::promise<Answer>>();
        auto future = promise->get_future();
        if (m_silent) {
            promise->set_value(std::nullopt);
            return future;
        }
        QMetaObject::invokeMethod(worker(), [promise, prepare, entry = key + u'@' + m_install] {
            auto* job = new Job(service); // Deletes itself when it has finished.
            job->setKey(entry);
            prepare(*job);
            QObject::connect(job, &QKeychain::Job::finished, [job, promise] { promise->set_value(answerOf(*job)); });
            job->start();
        });
        return future;
    }

    Answer wait(std::future<Answer>& future)
    {
        const Answer answer = future.wait_for(patience) == std::future_status::ready ? future.get() : std::nullopt;
        m_silent = m_silent || !answer;
        return answer;
    }
    Answer wait(std::future<Answer>&& future) { return wait(future); }

    QObject* worker()
    {
        if (!m_worker) {
            m_worker = new QObject;
            m_worker->moveToThread(m_thread.get());
            QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
            m_thread->start();
        }
        return m_worker;
    }

    QString m_install;
    std::unique_ptr<QThread> m_thread = std::make_unique<QThread>();
    QObject* m_worker = nullptr;
    bool m_silent = false; // One failure is enough: the player waits at most once in a run.
    std::map<QString, std::future<Answer>> m_ahead;
};

} // namespace

std::unique_ptr<Keychain> makeSystemKeychain(const QString& install)
{
    return std::make_unique<SystemKeychain>(install);
}

} // namespace quorvel
