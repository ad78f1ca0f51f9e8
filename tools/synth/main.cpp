// quorvel-synth <output folder> <voices.json> <recipes.json>...
// Writes each recipe as "sound/<name>.wav", and "sounds.qrc", which lists them.

#include "synth/Recipe.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>

namespace {

using namespace quorvel;

std::optional<Json> readTable(const QString& path)
{
    // A file that cannot be opened and one that does not parse end the same way, with one message
    // and no table.
    QFile file(path);
    const auto table = file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : std::nullopt;
    if (!table)
        qCritical() << "Not a JSON table:" << path;
    return table;
}

// 16-bit mono.
QByteArray wavOf(const synth::Track& track)
{
    const auto dataSize = static_cast<quint32>(2 * track.samples.size());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    // The stream writes as many bytes as the type has, so the casts fix the header's layout; the
    // plain ints fill four bytes each. At 22050 Hz the second is 44100 bytes a second.
    out << quint32(16) << quint16(1) << quint16(1) << track.rate << 2 * track.rate << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (const float sample : track.samples)
        out << static_cast<qint16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The folder has to exist before the file can be opened, and a short write counts as a
    // failure.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    // With too few arguments nothing is read, and argv[1] is not touched before this check has
    // passed.
    const auto voices = argc >= 3 ? readTable(argv[2]) : std::nullopt;
    if (!voices)
        return EXIT_FAILURE;
    const QDir output(argv[1]);
    QString listing;
    for (int index = 3; index < argc; ++index) {
        const auto recipes = readTable(argv[index]);
        if (!recipes)
            return EXIT_FAILURE;
        // The first faulty recipe ends the run. Sounds written before it stay on disk, but
        // sounds.quietly missing list is not written.
        for (const auto& [name, recipe] : recipes->members()) {
            const QString file = "sound/" + name + ".wav";
            const auto track = synth::render(recipe, *voices);
            if (!track || !write(output.filePath(file), wavOf(*track))) {
                qCritical() << "Cannot make the sound" << name << "of" << argv[index];
                return EXIT_FAILURE;
            }
            // The path is relative to the output folder, where sounds.qrc lies as well.
            listing += "<file>" + file + "</file>\n";
        }
    }
    const QString collection = "<RCC><qresource prefix=\"/res\">\n" + listing + "</qresource></RCC>\n";
    return write(output.filePath("sounds.qrc"), collection.toUtf8()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
