/*
 * Cuts a form-data post into its parts: the first part with a file name becomes the form's file,
 * and those without one become text fields. parseMultipart takes the boundary from the content
 * type, steps from delimiter to delimiter, and reads each part's name from its Content-Disposition
 * header. One malformed part fails the whole body, so the caller never gets half a form.
 */
#include "server/Multipart.h"

#include <QRegularExpression>
#include <QUrl>

namespace quorvel::server {
namespace {

// RFC 2046 allows 70 characters.
constexpr qsizetype longestBoundary = 70;

QByteArray boundaryOf(const QByteArray& contentType)
{
    static const QRegularExpression pattern(R"re(^\s*multipart/form-data\s*;.*\bboundary=(?:"([^"]+)"|([^;\s]+)))re",
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(QString::fromLatin1(contentType));
    const QString boundary = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    // A missing or overlong boundary comes back empty, which parseMultipart takes as no form.
    return boundary.size() <= longestBoundary ? boundary.toLatin1() : QByteArray();
}

// One parameter of a Content-Disposition header; the client percent-encodes names.
std::optional<QString> parameter(const QByteArray& disposition, const char* name)
{
    // The name has to follow the start or a semicolon, so a search for name does not match inside
    // filename=.
    const QRegularExpression pattern(QString(R"re((?:^|;)\s*%1="([^"]*)")re").arg(name),
                                     QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(QString::fromLatin1(disposition));
    if (!match.hasMatch())
        return std::nullopt;
    return QUrl::fromPercentEncoding(match.captured(1).toLatin1());
}

QByteArray headerOf(const QByteArray& head, const QByteArray& name)
{
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return {};
}

} // namespace

std::optional<FormData> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty())
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0)
        return std::nullopt;

    FormData form;
    Query::Pairs pairs;
    while (true) {
        at += delimiter.size();
        // Two dashes straight after a delimiter mark the end of the body.
        if (body.mid(at, 2) == "--")
            break;
        const qsizetype headStart = body.indexOf("\r\n", at);
        const qsizetype headEnd = body.indexOf("\r\n\r\n", at);
        // The line break before a delimiter belongs to the delimiter, so the content stops short
        // of it and keeps its own line breaks.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headEnd + 4);
        if (headStart != at || headEnd < 0 || next < 0)
            return std::nullopt;
        const QByteArray head = body.sliced(headStart + 2, headEnd - headStart - 2);
        const QByteArray content = body.sliced(headEnd + 4, next - headEnd - 4);
        const QByteArray disposition = headerOf(head, "Content-Disposition");
        const auto name = parameter(disposition, "name");
        if (!name)
            return std::nullopt;
        if (const auto fileName = parameter(disposition, "filename")) {
            // Later files are dropped; they do not turn into fields.
            if (!form.file)
                form.file = FilePart{*name, *fileName, content};
        } else {
            pairs.emplace_back(*name, QString::fromUtf8(content));
        }
        // Skips that line break, so that the position is on a delimiter again.
        at = next + 2;
    }
    // The fields travel as a query text, so that they are read like any other form.
    QByteArrayList encoded;
    // Encoding keeps an & or = within a value from splitting it: a&b travels as a%26b.
    for (const auto& [name, value] : pairs)
        encoded.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    form.fields = Query::parse(encoded.join('&'));
    return form;
}

} // namespace quorvel::server
