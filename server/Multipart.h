// Reads the body of a "multipart/form-data" post: its text fields in order, and one file.
#pragma once

#include "wire/Query.h"

#include <optional>

namespace quorvel::server {

struct FilePart {
    QString field;
    QString fileName;
    QByteArray bytes;
};

struct FormData {
    Query fields;
    // The first part that names a file name.
    std::optional<FilePart> file;
};

// Nothing when the type names no boundary or the body is not made of its parts.
std::optional<FormData> parseMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace quorvel::server
