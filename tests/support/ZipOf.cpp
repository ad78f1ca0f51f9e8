/*
 * Writes the entries through libzip into an archive in a temporary folder and returns its bytes.
 */
#include "support/ZipOf.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace quorvel {

QByteArray zipOf(const std::vector<ZipEntry>& entries)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("archive.zip"));
    zip_t* zip = zip_open(qPrintable(file.fileName()), ZIP_CREATE, nullptr);
    for (const auto& [name, content, mode] : entries) {
        const auto index = zip_file_add(zip, name, zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        // The Unix mode sits in the upper 16 bits of the external attributes.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        zip_set_file_compression(zip, index, content.size() > 100 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip reads the source buffers only here, so the entries' contents must live until the
    // close.
    zip_close(zip);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace quorvel
