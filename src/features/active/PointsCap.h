// The daily points cap of a claim: the server answers code 1005 with the points still allowed today, and the player
// may take those and let the rest go by sending the same claim again with "&ignore=1". Shared by every claim that
// pays points (the top-up activity and the rebate).
#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "base/Types.h"
#include "routes/Read.h"

#include <optional>

namespace quorvel {

struct Services;

// The reply of a claim that pays points, read by its code: paid (200, with what `Paid::decode` reads of its data), the
// cap reached (1005, with the points still allowed today, not below nothing), or refused (with the server's message,
// cut to its bound). Nothing without a whole code, or for a paid reply whose data does not read.
template <class Paid>
struct PointsClaim {
    static constexpr int paidCode = 200;
    static constexpr int capCode = 1005;
    static constexpr qsizetype msgLimit = 200;

    std::optional<Paid> paid;
    std::optional<qint64> capLeft;
    QString msg;

    bool operator==(const PointsClaim&) const = default;
    static std::optional<PointsClaim> decodeReply(const Json& reply)
    {
        const auto code = intIn(reply["code"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!code)
            return std::nullopt;
        if (*code == paidCode) {
            auto paid = Paid::decode(reply["data"]);
            if (!paid)
                return std::nullopt;
            return PointsClaim{.paid = std::move(*paid)};
        }
        if (*code == capCode)
            return PointsClaim{.capLeft = amountOf(reply["data"]["score"])};
        return PointsClaim{.msg = textOf(reply["msg"], msgLimit)};
    }
};

class PointsCap {
public:
    PointsCap(Services& services, Owner owner) : m_services(services), m_owner(std::move(owner)) {}

    // A claim as the player first sends it.
    void claimSent() { m_isLimit = false; }
    // The claim resent with the player's consent; `resend` sends it with "&ignore=1" last.
    bool isResent() const { return m_isLimit; }
    // A cap reply, with the points still allowed: the first asks the player, whose consent runs `resend`; the reply to
    // the resent claim ends here, so the window never shows twice for one claim.
    void reached(qint64 left, Callback resend);

private:
    Services& m_services;
    Owner m_owner;
    bool m_isLimit = false;
};

} // namespace quorvel
