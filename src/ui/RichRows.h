// The geometry of a rich text, apart from any node: where a text is cut, and where the pieces of the rows stand.
#pragma once

#include "ui/Markup.h"

#include <QSizeF>

namespace quorvel {

// Cuts a text that is `width` wide and meets only `free` points of room into what stays in the row and what moves on.
// The share that stays is estimated from the two widths, then shortened to the end of a word where the text has one
// there. A letter never loses its marks. On a fresh row at least one letter stays, so that wrapping always ends.
std::pair<QString, QString> cutToFit(const QString& text, double width, double free, bool freshRow);

struct RowStyle {
    QSizeF box{0, 0};
    double verticalSpace = 0;
    RichAlign align = RichAlign::Left;
    RichVAlign valign = RichVAlign::Bottom;
};

struct RowPlaces {
    QSizeF size;
    std::vector<QPointF> corners; // The bottom-left corner of every piece, in reading order; y is up.
};

RowPlaces arrangeRows(const std::vector<std::vector<QSizeF>>& rows, const RowStyle& style);

} // namespace quorvel
