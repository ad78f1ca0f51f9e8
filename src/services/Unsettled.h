// What a screen keeps of a change that moves money and ended without its answer, so that it is settled from the
// server before anything of the kind can go again.
#pragma once

#include "base/Lifetime.h"
#include "services/Services.h"

#include <functional>
#include <optional>

namespace quorvel {

// A change that ended without its answer (its time-out, a cut, the back key, a reply that cannot be read) may have
// gone all the same. What it sent is kept here, and until the server has said whether it went, a tap that would send
// asks again instead. The server is asked by a read sent after the change, on the same connection or once signed in
// again: the wire keeps order, so that read is answered after the change was carried out, if it ever was.
//
//     m_unsettled.send(sent, [&] { return m_request.change<Outcome>(..., {.onFailure = m_unsettled.unanswered()}); });
template <class Sent>
class Unsettled {
public:
    // Reads what became of `sent` and calls `told` with whether it went; calls nothing when the read fails, and the
    // next tap asks again.
    using Ask = std::function<void(const Sent& sent, std::function<void(bool went)> told)>;
    // Once the server has said: the screen shows what became of it.
    using Settled = std::function<void(const Sent& sent, bool went)>;

    Unsettled(Services& services, Owner owner, Ask ask, Settled settled)
        : m_ask(std::move(ask)), m_settled(std::move(settled))
    {
        services.signedIn.listen(std::move(owner), [this] { settle(); });
    }
    Unsettled(const Unsettled&) = delete;
    Unsettled& operator=(const Unsettled&) = delete;

    // True while an earlier change waits to be settled.
    bool owed() const { return m_owed.has_value(); }
    // The change on its way, if any.
    const std::optional<Sent>& onItsWay() const { return m_onItsWay; }

    // Sends by `sendIt` (true when it went out), unless an earlier change is owed: then that one is asked after, and
    // nothing is sent. A change that could not go out for want of a connection leaves nothing owed.
    bool send(const Sent& sent, const std::function<bool()>& sendIt)
    {
        if (m_owed) {
            settle();
            return false;
        }
        // Refused as the twin of one on its way, or not sent at all, it leaves the one on its way as it was.
        const std::optional<Sent> before = std::exchange(m_onItsWay, sent);
        m_sending = true;
        m_failedAtOnce = false;
        const bool went = sendIt();
        m_sending = false;
        if (!went)
            m_onItsWay = before;
        else if (m_failedAtOnce)
            unanswered()();
        return went;
    }

    // For the change's failure and cancel: what was on its way is owed, and asked after at once.
    Callback unanswered()
    {
        return [this] {
            if (m_sending) {
                m_failedAtOnce = true;
                return;
            }
            if (!m_onItsWay)
                return;
            m_owed = std::exchange(m_onItsWay, std::nullopt);
            ++m_round;
            settle();
        };
    }

    // The change's answer came: nothing is owed of it.
    void answered() { m_onItsWay.reset(); }

    // Asks after the change that is owed, if one is.
    void settle()
    {
        if (!m_owed)
            return;
        m_ask(*m_owed, [this, round = m_round](bool went) {
            // A later round's ask, or an earlier answer, has settled it already.
            if (!m_owed || round != m_round)
                return;
            const Sent sent = *std::exchange(m_owed, std::nullopt);
            m_settled(sent, went);
        });
    }

private:
    Ask m_ask;
    Settled m_settled;
    std::optional<Sent> m_onItsWay;
    std::optional<Sent> m_owed;
    // Counts the changes that ended unanswered, so that an answer to an ask about an earlier one settles nothing.
    int m_round = 0;
    // While the change is being sent: a failure then is one of sending it, and a change not sent is owed nothing.
    bool m_sending = false;
    bool m_failedAtOnce = false;
};

} // namespace quorvel
