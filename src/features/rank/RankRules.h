// The leaderboards' decisions as plain values: which list a tab asks for, and how a nick, a place and the time left
// of the week are written.
#pragma once

#include "routes/Friends.h"
#include "wire/Command.h"

#include <QString>

#include <optional>

namespace quorvel {

// The leaderboard's `topType`.
enum class Ranking { WeeklyProfit = 1, Wealth = 2 };
// Its `FriendType`.
enum class Scope { Friends = 1, World = 2 };

struct RankList {
    Command command;
    // The action of the query text, which carries the page.
    QString action;
};

RankList rankListOf(Ranking ranking, Scope scope);

// A nick of more than 10 characters shows its first 12 and "...".
QString rowNick(const QString& nick);

// The place that the share card shows: 501 stands for "500+", and for a place that is not yet known.
int sharePlace(const std::optional<RankRow>& own);

// "3d 04:05:06" after the prefix, for the seconds left; none below zero.
QString countdownText(const QString& prefix, const QString& day, qint64 secondsLeft);

} // namespace quorvel
