// The id that every packet carries, and the way a table of ids is declared.
#pragma once

#include <QString>

#include <compare>

namespace quorvel {

struct Command {
    quint16 main = 0;
    quint16 sub = 0;

    // "102,5100"
    QString key() const { return QString::number(main) + u',' + QString::number(sub); }

    auto operator<=>(const Command&) const = default;
};

} // namespace quorvel

// Opens a table of ids in the current namespace.
#define QUORVEL_COMMAND_TABLE                                                                                          \
    template <int main, int sub>                                                                                       \
    struct Taken

// Giving one id out twice in a table does not compile. A second name for an id is a plain constant.
#define QUORVEL_COMMAND(name, main, sub)                                                                               \
    template <>                                                                                                        \
    struct Taken<main, sub> {};                                                                                        \
    inline constexpr Command name                                                                                      \
    {                                                                                                                  \
        main, sub                                                                                                      \
    }
