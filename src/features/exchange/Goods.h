// What the exchange's replies hold: the prizes by tab, the points history and the exchange records.
#pragma once

#include "base/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

struct Prize {
    qint64 id = 0;
    // 1 chips, 2 cash cards, 3 phone, 4 other.
    int tabid = 0;
    // The contact it needs: 0 none, 1 a phone number, 2 a phone number and an address.
    int type = 0;
    QString name;
    QString descr;
    qint64 score = 0;
    QString img;
    qint64 count = 0;

    bool operator==(const Prize&) const = default;
    // Nothing without an id or a whole, non-negative price.
    static std::optional<Prize> decode(const Json& goods);
};

struct PrizeGroup {
    int tabid = 0;
    std::vector<Prize> list;
};
// Groups in reply order; a record that does not read is left out.
std::vector<PrizeGroup> prizeGroups(const Json& data);

// One row of the points history.
struct ScoreRow {
    QString event;
    QString amount;
    QString time;
    std::optional<qint64> timeStamp;

    bool operator==(const ScoreRow&) const = default;
};
struct ScorePage {
    std::vector<ScoreRow> rows;
    qint64 minid = 0;
};
// A page whose cursor is 0 holds no rows.
ScorePage scorePage(const Json& data);

struct ExchangeRecord {
    QString name;
    QString ctime;
    // The nick for everybody's records, else the description.
    QString description;
    std::optional<qint64> timeStamp;

    bool operator==(const ExchangeRecord&) const = default;
};
// A list of records, newest first as the server sends them. Nothing for a reply whose data is no list; a record that is
// no object is left out, its texts are cut to their bounds, and a time stamp that cannot be true counts as none.
struct ExchangeRecords {
    static constexpr qsizetype nameLimit = 100;
    static constexpr qsizetype textLimit = 200;

    std::vector<ExchangeRecord> rows;

    bool operator==(const ExchangeRecords&) const = default;
    static std::optional<ExchangeRecords> decode(const Json& data);
};

} // namespace quorvel
