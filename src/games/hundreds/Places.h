// The numbered places of the Hundreds table: bet areas, hand positions and the points that chips fly from.
#pragma once

#include "table/SeatRing.h"

#include <array>

namespace quorvel::hundreds {

// A bet area. The wire counts plots from 0; the table shows them as areas 1 to 4.
class Area {
public:
    static constexpr int count = 4;

    constexpr Area() = default;
    static constexpr std::optional<Area> fromPlot(qint64 plot)
    {
        return plot >= 0 && plot < count ? std::optional(Area(static_cast<int>(plot))) : std::nullopt;
    }
    static constexpr std::array<Area, count> all() { return {Area(0), Area(1), Area(2), Area(3)}; }

    constexpr int plot() const { return m_plot; }
    constexpr int number() const { return m_plot + 1; }
    constexpr bool operator==(const Area&) const = default;

private:
    constexpr explicit Area(int plot) : m_plot(plot) {}

    int m_plot = 0;
};

template <class T>
struct PerArea : std::array<T, Area::count> {
    constexpr T& operator[](Area area) { return this->at(area.plot()); }
    constexpr const T& operator[](Area area) const { return this->at(area.plot()); }
};

// Hand positions: the banker's first, then those of the four areas.
inline constexpr int bankerPosition = 0;
inline constexpr int positionCount = Area::count + 1;

constexpr std::optional<Area> areaAt(int position)
{
    return Area::fromPlot(position - 1);
}

// Seat 0 is the banker's; players sit on 1 to 6.
inline constexpr Seat bankerSeat{0};
inline constexpr int seatCount = 6;

constexpr bool isPlayerSeat(qint64 number)
{
    return number >= 1 && number <= seatCount;
}

// The table's points count from 1: the six seats, then these.
inline constexpr int ownPoint = 7;
inline constexpr int crowdPoint = 8;
// The big winner's hat has no use for the own panel, so it gives that number to the banker.
inline constexpr int bankerHatPoint = 7;

} // namespace quorvel::hundreds
