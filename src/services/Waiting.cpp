#include "services/Waiting.h"

#include "core/Logger.h"

namespace quorvel {

struct Waiting::Pending : Lifetime {
    using Lifetime::Lifetime;

    Command cmd;
    Command replyOn;
    bool changes = false;
    Node held;
    Callback onFailure;
    Callback onCancel;
    OverlayHold overlay;
};

Waiting::Waiting(Services& services, Owner owner) : m_services(services), m_lifetime(std::move(owner)) {}

Waiting::Waiting(Services& services, Dialog& dialog) : Waiting(services, Owner(dialog))
{
    dialog.openingEnded.listen(m_lifetime.owner(), [this] { settle(); });
}

Waiting::~Waiting()
{
    settle();
}

bool Waiting::askJson(Command cmd, const Query& query, On<Json> onReply, Asking asking)
{
    const Command replyOn = asking.replyOn.value_or(cmd);
    return start(Packet::enveloped(cmd, query), replyOn, std::move(asking), [onReply](const Json& reply) {
        onReply(reply);
        return true;
    });
}

bool Waiting::start(const Packet& packet, Command replyOn, Asking asking, Reader read)
{
    const bool toastRefusal = asking.whenRefused == WhenRefused::Toast;
    return startPacket(packet, replyOn, std::move(asking),
                       [this, read = std::move(read), toastRefusal](const Packet& reply) {
                           const auto json = reply.readJson();
                           if (!reply.isFailure() && json && read(*json))
                               return true;
                           const QString msg = json ? (*json)["msg"].text() : QString();
                           if (toastRefusal && !msg.isEmpty())
                               m_services.ui.showToast(msg);
                           return false;
                       });
}

bool Waiting::startPacket(const Packet& packet, Command replyOn, Asking asking, PacketReader read)
{
    if (!m_lifetime.owner().alive())
        return false;
    const Command cmd = packet.cmd();
    // The twin of a change that waits: a second tap, or a second control of the same kind.
    if (asking.changes &&
        std::ranges::any_of(m_pending, [cmd](const auto& pending) { return pending->changes && pending->cmd == cmd; }))
        return false;
    if (!m_services.socket.isConnected() || !m_services.userInfo.isConnect) {
        if (asking.whenDown == WhenDown::Toast)
            m_services.ui.showToast(m_services.texts("can_not_connect_to_the_net"));
        if (asking.onFailure)
            asking.onFailure();
        return false;
    }

    auto& pending = *m_pending.emplace_back(std::make_unique<Pending>(m_lifetime.owner()));
    pending.cmd = cmd;
    pending.replyOn = replyOn;
    pending.changes = asking.changes;
    pending.onFailure = std::move(asking.onFailure);
    pending.onCancel = std::move(asking.onCancel);
    Pending* const token = &pending;
    // A control that is off already is not this request's to give back.
    if (asking.hold && asking.hold.isEnabled()) {
        pending.held = asking.hold;
        pending.held.setEnabled(false);
    }
    if (asking.overlay) {
        // The overlay ends with the request, which always ends by itself.
        if (!asking.timeOut)
            asking.timeOut = UiMgr::requestTimeOut;
        pending.overlay = m_services.ui.holdOverlay(
            [this, token] { finish(token, token->onCancel ? token->onCancel : token->onFailure); }, std::nullopt);
    }
    m_services.hall.await(pending, replyOn, [this, token, read = std::move(read)](const Packet* reply) {
        // The shared time-out of the connection, for a command that another caller also waits on.
        if (!reply)
            return finish(token, token->onFailure);
        // The reply is read once the request is over, so that its handler may ask again.
        auto failure = token->onFailure;
        finish(token, {});
        if (!read(*reply) && failure)
            failure();
    });
    if (asking.timeOut)
        m_services.clock.after(pending, *asking.timeOut, [this, token] {
            m_services.log.w("no reply came on {" + token->replyOn.key() + "} in time");
            finish(token, token->onFailure);
        });
    m_services.socket.sendPacket(packet);
    return true;
}

void Waiting::finish(Pending* pending, Callback then)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [pending](const auto& entry) { return entry.get() == pending; });
    if (found == m_pending.end())
        return;
    // Its end takes its handler, its time-out and its share of the overlay with it.
    const Node held = (*found)->held;
    m_pending.erase(found);
    giveBack({held});
    if (then && m_lifetime.owner().alive())
        then();
}

void Waiting::giveBack(const std::vector<Node>& held)
{
    for (const Node& control : held) {
        if (control && std::ranges::none_of(m_pending, [&](const auto& pending) { return pending->held == control; }))
            control.setEnabled(true);
    }
}

bool Waiting::busy(Command replyOn) const
{
    return std::ranges::any_of(m_pending, [replyOn](const auto& pending) { return pending->replyOn == replyOn; });
}

void Waiting::settle()
{
    std::vector<Node> held;
    for (const auto& pending : m_pending)
        held.push_back(pending->held);
    m_pending.clear();
    giveBack(held);
}

} // namespace quorvel
