// The plain values that every layer speaks of.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <functional>

namespace quorvel {

using namespace std::chrono_literals;

using Chips = qint64;
using Uid = qint64;
using Millis = std::chrono::milliseconds;
using Callback = std::function<void()>;

inline Millis fromSeconds(double seconds)
{
    return Millis(std::llround(seconds * 1000));
}

} // namespace quorvel
