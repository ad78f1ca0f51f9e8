// The seats of a table, and the view (place on screen) at which each is shown.
#pragma once

#include <QtGlobal>

#include <compare>
#include <optional>

namespace quorvel {

// A seat as the server numbers it, from 0. "No seat" is an empty optional.
struct Seat {
    int number = 0;

    constexpr auto operator<=>(const Seat&) const = default;
};

// Views count from 1 and rise with the seat numbers; the middle one is at the bottom of the screen.
class SeatRing {
public:
    constexpr explicit SeatRing(int count) : m_count(count) {}

    constexpr int count() const { return m_count; }
    constexpr int bottomView() const { return m_count / 2 + 1; }

    // Checks a number from outside: nothing for -1 and for any other seat that this table lacks.
    constexpr std::optional<Seat> seat(qint64 number) const
    {
        if (number < 0 || number >= m_count)
            return std::nullopt;
        return Seat{static_cast<int>(number)};
    }

    // Puts a seat at the bottom view. With none, as for a player who joins standing, that is the last seat.
    constexpr void turnTo(std::optional<Seat> bottom) { m_bottom = bottom ? bottom->number : m_count - 1; }

    constexpr int viewOf(Seat seat) const { return (seat.number - m_bottom + m_count + m_count / 2) % m_count + 1; }
    constexpr Seat seatAt(int view) const { return Seat{(view - bottomView() + m_bottom + m_count) % m_count}; }

private:
    int m_count;
    int m_bottom = 0;
};

} // namespace quorvel
