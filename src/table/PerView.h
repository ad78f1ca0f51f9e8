// Values kept for each view of a five-seat table: the own seat is view 3 at the bottom, the others go round from the
// lower left.
#pragma once

#include <array>

namespace quorvel {

constexpr int fiveSeatViews = 5;

template <class T>
struct PerView {
    std::array<T, fiveSeatViews> values;

    constexpr T& operator[](int view) { return values[view - 1]; }
    constexpr const T& operator[](int view) const { return values[view - 1]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};

constexpr std::array<int, fiveSeatViews> allViews{1, 2, 3, 4, 5};
constexpr int ownView = 3;

} // namespace quorvel
