// How the records of the routes read a reply's values that the client acts on.
#pragma once

#include "base/Json.h"
#include "base/Types.h"
#include "base/Utf8.h"
#include "wire/statusnote.pb.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace quorvel {

// A whole number from `low` to `high`, as a number or as text; nothing for anything else. For the values that pick
// a picture, a level, a region, a face or a player, where a value out of range must never reach a lookup.
inline std::optional<int> intIn(const Json& value, int low, int high)
{
    const auto whole = value.integer();
    if (!whole || *whole < low || *whole > high)
        return std::nullopt;
    return static_cast<int>(*whole);
}

// A user id: a whole number above 0.
inline std::optional<qint64> uidOf(const Json& value)
{
    const auto whole = value.integer();
    if (!whole || *whole <= 0)
        return std::nullopt;
    return *whole;
}

// An amount that cannot be below nothing: a negative or unreadable one counts as 0.
inline qint64 amountOf(const Json& value)
{
    return std::max<qint64>(value.integerOr(0), 0);
}

// How long a text of each kind may be once a record has read it. What comes longer is cut to this.
namespace bound {
// A key that picks something: a goods or task id, an order key, a kind.
inline constexpr qsizetype key = 64;
// A player's nick, or a login's name.
inline constexpr qsizetype nick = 64;
// A figure written by the server: a price, a count, a share, a date or a time.
inline constexpr qsizetype figure = 32;
// A name or a title, one line on screen: of goods, a task, an activity, a privilege, a remark.
inline constexpr qsizetype title = 200;
// A picture's name or address.
inline constexpr qsizetype address = 1024;
// A text of several lines: rules, a notice, a mail, a message, a signature.
inline constexpr qsizetype page = longestShownText;
} // namespace bound

// The most chips one amount may be: far more than any balance or reward, and few enough that thousands of them add up
// within 64 bits.
inline constexpr Chips mostChips = 1'000'000'000'000'000;

// Chips from 0 to `mostChips`; nothing for any other amount.
inline std::optional<Chips> chipsIn(qint64 amount)
{
    if (amount < 0 || amount > mostChips)
        return std::nullopt;
    return amount;
}

// A text cut to at most `most` characters, never inside a character of two halves: for texts that go on screen.
inline QString textOf(QString text, qsizetype most)
{
    if (text.size() > most)
        text.truncate(text.at(most - 1).isHighSurrogate() ? most - 1 : most);
    return text;
}

inline QString textOf(const Json& value, qsizetype most)
{
    return textOf(value.text(), most);
}

// A key that picks something (an id sent back to the server, a kind): one longer than `bound::key` is none, since a
// key cut short would pick something else.
inline QString keyOf(const Json& value)
{
    QString key = value.text();
    return key.size() > bound::key ? QString() : key;
}

// A text of a message, cut as above; whatever is not UTF-8 in it is dropped.
inline QString textOf(const std::string& bytes, qsizetype most)
{
    return textOf(decodeUtf8(QByteArrayView(bytes.data(), qsizetype(std::min(bytes.size(), size_t(4 * most + 3))))),
                  most);
}

// The record of a reply that is read by its code alone: code 200 is done, and its data is not read. Also for a request
// whose reply nobody reads, sent through the request owner all the same.
struct Done {
    bool operator==(const Done&) const = default;
    static std::optional<Done> decode(const Json&) { return Done{}; }
};

// The record of a reply that a screen reads by its own code: the code, and the server's message cut to its bound.
// Nothing without a whole code.
struct Outcome {
    static constexpr qsizetype msgLimit = 200;

    int code = 0;
    QString msg;

    bool operator==(const Outcome&) const = default;
    static std::optional<Outcome> decodeReply(const Json& reply)
    {
        const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!code)
            return std::nullopt;
        return Outcome{*code, textOf(reply["msg"], msgLimit)};
    }
};

// The message counterpart of `Outcome`, for the changes answered by a status and a note: the status, 0 when done, and
// the server's note, which a toast or a dialog shows, cut as a page.
struct StatusNote {
    using Message = statusnote_pb::notes;

    int status = 0;
    QString note;

    bool operator==(const StatusNote&) const = default;
    static std::optional<StatusNote> decode(const Message& reply)
    {
        return StatusNote{reply.status(), textOf(reply.note(), bound::page)};
    }
};

// How many of one prop the player holds, from "prop.getPropInfo": `info.num`, never below nothing.
struct PropCount {
    int num = 0;

    // A reply that names no whole count owns none.
    static std::optional<PropCount> decode(const Json& data)
    {
        return PropCount{int(std::clamp<qint64>(data["info"]["num"].integer().value_or(0), 0, 1'000'000'000))};
    }
};

} // namespace quorvel
