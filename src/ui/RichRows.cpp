/*
 * Decides by plain arithmetic where a text breaks and where each piece of a rich text stands.
 * `cutToFit` splits one text for one row, and `arrangeRows` takes the finished rows and returns a
 * total size and a flat list of corners. No state is kept between calls.
 */
#include "ui/RichRows.h"

#include "base/Utf8.h"

#include <QTextBoundaryFinder>

namespace quorvel {
namespace {

qsizetype boundaryUpTo(QTextBoundaryFinder::BoundaryType type, const QString& text, qsizetype position)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(position);
    return finder.isAtBoundary() ? position : std::max<qsizetype>(0, finder.toPreviousBoundary());
}

QSizeF sizeOf(const std::vector<QSizeF>& row)
{
    QSizeF size(0, 0);
    for (const QSizeF& piece : row)
        size = {size.width() + piece.width(), std::max(size.height(), piece.height())};
    return size;
}

} // namespace

std::pair<QString, QString> cutToFit(const QString& text, double width, double free, bool freshRow)
{
    const int count = utf8Length(text);
    const int estimate = width > 0 ? int(std::clamp(count * free / width, 0.0, double(count))) : 0;
    // Turns a count of letters into a position in the string. With 17 letters 170 wide and 80 free
    // the estimate is 8, and "hello brave world" is then cut back to "hello ".
    const qsizetype limit = estimate > 0 ? subUTF8String(text, 1, estimate).size() : 0;

    qsizetype cut = boundaryUpTo(QTextBoundaryFinder::Line, text, limit);
    // A first word that does not fit moves on whole, unless no row would hold it or it is all there is. Half a number
    // would read as another number.
    const bool isNumber = std::ranges::any_of(text, [](QChar letter) { return letter.isDigit(); });
    const bool oneWord = QTextBoundaryFinder(QTextBoundaryFinder::Line, text).toNextBoundary() == text.size();
    if (cut == 0 && (freshRow || (oneWord && !isNumber)))
        cut = boundaryUpTo(QTextBoundaryFinder::Grapheme, text, limit);
    // Even when the estimate is 0, a fresh row takes the first letter with its marks.
    if (cut == 0 && freshRow)
        cut = std::max<qsizetype>(1, QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text).toNextBoundary());
    return {text.left(cut), text.mid(cut)};
}

RowPlaces arrangeRows(const std::vector<std::vector<QSizeF>>& rows, const RowStyle& style)
{
    QSizeF content(0, 0);
    for (const auto& row : rows) {
        const QSizeF size = sizeOf(row);
        content = {std::max(content.width(), size.width()), content.height() + size.height()};
    }

    const double across = style.align == RichAlign::Right ? 1 : style.align == RichAlign::Center ? 0.5 : 0;
    const double up = style.valign == RichVAlign::Top ? 1 : style.valign == RichVAlign::Center ? 0.5 : 0;
    RowPlaces places{.size = content.expandedTo(style.box)};
    // Rows go down from the top edge, as y is up: in a box 100 high without extra space, rows of
    // 30 and 20 have their bottoms at 70 and 50.
    double bottom = places.size.height();
    for (const auto& row : rows) {
        const QSizeF size = sizeOf(row);
        bottom -= size.height() + style.verticalSpace;
        double x = (places.size.width() - size.width()) * across;
        for (const QSizeF& piece : row) {
            // Top adds the whole difference: a piece 20 high in a row of 30 stands 10 up, a
            // centred one 5.
            places.corners.emplace_back(x, bottom + (size.height() - piece.height()) * up);
            x += piece.width();
        }
    }
    return places;
}

} // namespace quorvel
