// Makes zip archives, well formed or hostile, for the tests of updates.
#pragma once

#include <QByteArray>

#include <vector>

namespace quorvel {

struct ZipEntry {
    QByteArray name;
    QByteArray content;
    quint32 mode = 0100644;
};

// Short contents are stored as they are, so that a test can find and damage them.
QByteArray zipOf(const std::vector<ZipEntry>& entries);

} // namespace quorvel
