#include "services/Waiting.h"

#include "core/Logger.h"
#include "platform/Device.h"
#include "routes/Read.h"

namespace quorvel {

struct Waiting::Pending : Lifetime {
    using Lifetime::Lifetime;

    // What a twin change has in common: the request command, or the web action.
    QString kind;
    QString replyOn;
    bool changes = false;
    Node held;
    Callback onFailure;
    Callback onCancel;
    OverlayHold overlay;
    // Its place in the registry's queue of its reply command.
    Registration reply;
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

Waiting::Terms Waiting::termsOf(Read read)
{
    return {.whenDown = read.whenDown,
            .whenRefused = read.whenRefused,
            .hold = std::move(read.hold),
            .overlay = read.overlay,
            .shade = read.shade,
            .timeOut = read.timeOut,
            .replyOn = read.replyOn,
            .names = std::move(read.names),
            .onFailure = std::move(read.onFailure),
            .onCancel = std::move(read.onCancel)};
}

Waiting::Terms Waiting::termsOf(Change change)
{
    return {.whenDown = WhenDown::Toast,
            .whenRefused = change.whenRefused,
            .changes = true,
            .hold = change.hold.control(),
            .overlay = change.overlay || change.hold.isScreen(),
            .shade = change.shade,
            .timeOut = change.timeOut,
            .replyOn = change.replyOn,
            .names = std::move(change.names),
            .onFailure = std::move(change.onFailure),
            .onCancel = std::move(change.onCancel)};
}

bool Waiting::tell(Command cmd, const Query& query, Telling telling)
{
    return tellPacket(Packet::enveloped(cmd, query), telling);
}

bool Waiting::tell(Command cmd, const WireMessage& message, Telling telling)
{
    return tellPacket(Packet(cmd, message), telling);
}

bool Waiting::tell(Command cmd, Telling telling)
{
    return tellPacket(Packet(cmd), telling);
}

bool Waiting::tellPacket(const Packet& packet, const Telling& telling)
{
    if (!m_lifetime.owner().alive())
        return false;
    if (!m_services.socket({}).isConnected() || !m_services.userInfo.isConnect) {
        if (telling.whenDown == WhenDown::Toast)
            m_services.ui.showToast(m_services.texts("can_not_connect_to_the_net"));
        return false;
    }
    m_services.socket({}).sendPacketAndDelayCall({}, packet, telling.awaited, telling.patience);
    return true;
}

bool Waiting::start(const Packet& packet, Command replyOn, Terms terms, Reader read)
{
    const bool toastRefusal = terms.whenRefused == WhenRefused::Toast;
    return startPacket(packet, replyOn, std::move(terms),
                       [this, read = std::move(read), toastRefusal](const Packet& reply) {
                           const auto json = reply.readJson();
                           if (!reply.isFailure() && json && read(*json))
                               return true;
                           if (toastRefusal)
                               showRefusal(json);
                           return false;
                       });
}

Waiting::Pending* Waiting::admit(const QString& kind, const QString& replyOn, Terms& terms)
{
    auto& pending = *m_pending.emplace_back(std::make_unique<Pending>(m_lifetime.owner()));
    pending.kind = kind;
    pending.replyOn = replyOn;
    pending.changes = terms.changes;
    pending.onFailure = std::move(terms.onFailure);
    pending.onCancel = std::move(terms.onCancel);
    Pending* const token = &pending;
    // A control that is off already is not this request's to give back.
    if (terms.hold && terms.hold.isEnabled()) {
        pending.held = terms.hold;
        pending.held.setEnabled(false);
    }
    if (terms.overlay) {
        // The overlay ends with the request, which always ends by itself.
        if (!terms.timeOut)
            terms.timeOut = UiMgr::requestTimeOut;
        pending.overlay = m_services.ui.holdOverlay(
            [this, token] { finish(token, token->onCancel ? token->onCancel : token->onFailure); }, std::nullopt,
            terms.shade);
    }
    if (terms.timeOut)
        m_services.clock.after(pending, *terms.timeOut, [this, token] {
            m_services.log.w("no reply came on {" + token->replyOn + "} in time");
            finish(token, token->onFailure);
        });
    return token;
}

bool Waiting::refusesTwin(const QString& kind, const Terms& terms) const
{
    // The twin of a change that waits: a second tap, or a second control of the same kind.
    return terms.changes && std::ranges::any_of(m_pending, [&kind](const auto& pending) {
               return pending->changes && pending->kind == kind;
           });
}

bool Waiting::startPacket(const Packet& packet, Command replyOn, Terms terms, PacketReader read)
{
    if (!m_lifetime.owner().alive() || refusesTwin(packet.cmd().key(), terms))
        return false;
    if (!m_services.socket({}).isConnected() || !m_services.userInfo.isConnect) {
        if (terms.whenDown == WhenDown::Toast)
            m_services.ui.showToast(m_services.texts("can_not_connect_to_the_net"));
        if (terms.onFailure)
            terms.onFailure();
        return false;
    }
    auto answers = std::move(terms.answers);
    Pending* const token = admit(packet.cmd().key(), replyOn.key(), terms);
    token->reply = m_services.hall({}).await(
        *token, replyOn,
        [this, token, read = std::move(read)](const Packet* reply) {
            // The shared time-out of the connection, for a command that another caller also waits on.
            if (!reply)
                return finish(token, token->onFailure);
            // The reply is read once the request is over, so that its handler may ask again.
            auto failure = token->onFailure;
            finish(token, {});
            if (!read(*reply) && failure)
                failure();
        },
        std::move(answers), packet.readPb());
    m_services.socket({}).sendPacket({}, packet);
    return true;
}

bool Waiting::startPost(HttpRequest request, Terms terms, Reader read)
{
    const QString kind = "web " + request.url;
    if (!m_lifetime.owner().alive() || refusesTwin(kind, terms))
        return false;
    const bool toastRefusal = terms.whenRefused == WhenRefused::Toast;
    Pending* const token = admit(kind, kind, terms);
    m_services.device.http.send(*token, std::move(request),
                                [this, token, toastRefusal, read = std::move(read)](const HttpReply& reply) {
                                    auto failure = token->onFailure;
                                    finish(token, {});
                                    const auto json = reply.ok() ? Json::parse(reply.body) : std::nullopt;
                                    if (json && read(*json))
                                        return;
                                    if (toastRefusal)
                                        showRefusal(json);
                                    if (failure)
                                        failure();
                                });
    return true;
}

void Waiting::showRefusal(const std::optional<Json>& reply)
{
    // Cut as a reply's message that a screen reads: a toast is a line or two.
    if (const QString msg = reply ? textOf((*reply)["msg"], Outcome::msgLimit) : QString(); !msg.isEmpty())
        m_services.ui.showToast(msg);
}

void Waiting::finish(Pending* pending, Callback then)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [pending](const auto& entry) { return entry.get() == pending; });
    if (found == m_pending.end())
        return;
    // Its end takes its handler, its time-out and its share of the overlay with it.
    const Node held = (*found)->held;
    keepPlace(**found);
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

void Waiting::keepPlace(const Pending& pending)
{
    // Answered, it has no place left; ended before (by its own time-out, the connection's, the back key or its
    // owner), it keeps one for its late answer, as long as an order would. One whose registry has gone (the session's
    // end) has no queue.
    if (!pending.reply.exists())
        return;
    HallProcesser& hall = m_services.hall({});
    if (!hall.keepPlace(pending.reply))
        return;
    m_services.clock.after(hall, latePatience, [&hall, reply = pending.reply] { hall.withdraw(reply); });
}

void Waiting::settle()
{
    std::vector<Node> held;
    for (const auto& pending : m_pending) {
        held.push_back(pending->held);
        keepPlace(*pending);
    }
    m_pending.clear();
    giveBack(held);
}

} // namespace quorvel
