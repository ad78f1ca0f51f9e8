// What every test includes: GoogleTest, readable Qt values in its messages, and waiting for real input and output.
#pragma once

#include "support/Defects.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QSizeF& size, std::ostream* out);

namespace quorvel {

// How long `eventually` waits, in real time, before it calls a condition that never came a hang.
inline constexpr std::chrono::seconds eventualPatience{60};
// Runs Qt's event loop until the condition holds; false when it still does not after `eventualPatience`.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

MATCHER_P(HasText, fragment, "")
{
    return arg.contains(fragment);
}

} // namespace quorvel
