// The one writer of the process's files: writes asked for on the interface's thread wait here for a thread of their
// own, each path's in the order asked, while reads of those paths see what is about to be there.
#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel::files::writer {

// The content to a file beside the path, flushed when it must last, renamed over the path, and the folder flushed.
bool writeWhole(const QString& path, const QByteArray& content, Lasting lasting);

// Queued for the writer's thread; `written` comes back on that thread once this content, or a later one of the same
// path, is there (true) or could not be (false). A content not yet begun gives way to a later one of its path.
void queue(const QString& path, const QByteArray& content, Lasting lasting, std::function<void(bool)> written);
// Written on the calling thread once the path's write under way has ended; the path's queued content gives way.
bool now(const QString& path, const QByteArray& content, Lasting lasting);

// What the path is about to hold, while a write of it waits or is under way.
std::optional<QByteArray> pending(const QString& path);
// Waits for the writes of the path, or for every write when the path is empty, asked for so far.
void finish(const QString& path = {});

} // namespace quorvel::files::writer
