// What a template's parts measure: a template stands nowhere and has no size of its own until it is copied.
#pragma once

#include "stage/Widgets.h"

namespace quorvel {

// Reads a copy of the template, which goes at once: `measure(row, [](const Node& copy) { return copy.height(); })`.
template <class Reading>
auto measure(const Template& cell, Reading reading)
{
    const Node copy = cell.copy();
    auto value = reading(copy);
    copy.remove();
    return value;
}

// The height of the template, or of its part of that name.
inline double templateHeight(const Template& cell, const QString& part = {})
{
    return measure(cell,
                   [&part](const Node& copy) { return part.isEmpty() ? copy.height() : copy.find(part).height(); });
}

} // namespace quorvel
