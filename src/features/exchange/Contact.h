// The delivery contact of a prize, kept in the enciphered per-user state and nowhere else.
#pragma once

#include <QString>

namespace quorvel {

class GameDataUtil;

struct Contact {
    QString name;
    QString phonenum;
    QString address;

    bool operator==(const Contact&) const = default;

    static Contact load(GameDataUtil& state);
    // Keeps the other members of the saved record as they were.
    void save(GameDataUtil& state) const;
};

// The whole text converts to a number: digits with an optional sign, point and exponent, blanks only around it.
bool readsAsNumber(const QString& text);

} // namespace quorvel
