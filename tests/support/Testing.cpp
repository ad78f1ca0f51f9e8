#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << ::testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSizeF& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace quorvel {

bool eventually(const std::function<bool()>& condition)
{
    // Only a guard against a hang: a machine whose every core is busy takes many times what an idle one does.
    const QDeadlineTimer deadline(eventualPatience);
    // What other threads and processes do posts nothing here, so the wait below wakes at least this often to look.
    QTimer look;
    look.start(1);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Woken at once by a socket or a posted event, rather than after a fixed sleep.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace quorvel
