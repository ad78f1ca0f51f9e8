// The one way a screen asks the server: a member of the screen that sends, waits and settles each request it makes.
#pragma once

#include "services/Services.h"

#include <list>

namespace quorvel {

// What the player is told when a request cannot go out because the connection is down.
enum class WhenDown {
    Silent,
    // "can_not_connect_to_the_net"
    Toast,
};

// What the player is told of a refusal: a JSON reply whose `code` is not 200.
enum class WhenRefused {
    Silent,
    // The reply's own `msg`, as plain text.
    Toast,
};

struct Asking {
    WhenDown whenDown = WhenDown::Silent;
    WhenRefused whenRefused = WhenRefused::Silent;
    // The blocking overlay while it waits. The back key then cancels the request, and nothing is called.
    bool overlay = true;
    // After this the request has failed; without one it waits for its reply as long as its owner lasts.
    std::optional<Millis> timeOut = UiMgr::requestTimeOut;
    // The command of the reply, when it is not the request's.
    std::optional<Command> replyOn;
    // On a refusal or a failure reply, a reply that cannot be read, the time-out, or no connection.
    Callback onFailure;
};

// A record that a successful reply's `data` decodes to: `Json` itself, or a type with
// `static std::optional<Record> decode(const Json& data)`.
template <class Record>
concept ReplyRecord = std::same_as<Record, Json> || requires(const Json& data)
{
    {
        Record::decode(data)
        } -> std::same_as<std::optional<Record>>;
};

// Each request's reply handler ends with its first reply, its time-out, a cancel, or the owner's end, whichever comes
// first; only one of the handler and `onFailure` is ever called, and neither after the owner has gone. Destroying the
// owner settles every request at once: the overlay, the handlers and the time-outs.
//
//     m_request.ask<Profile>(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
//                            [this](const Profile& profile) { show(profile); },
//                            {.overlay = false, .replyOn = CMD::SERVER_GET_OTHER_USERINFO});
//
// `busy()` is the guard of a control that sends: while a request waits, a second tap sends nothing.
class Waiting {
public:
    template <class Reply>
    using On = std::function<void(const Reply&)>;

    // Settles its requests when the owner ends.
    Waiting(Services& services, Owner owner);
    // For a dialog: its requests also end with each opening.
    Waiting(Services& services, Dialog& dialog);
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

    // An enveloped web-API action answered by {code, msg, data}: code 200 hands `data`, decoded, to the handler.
    template <ReplyRecord Record = Json>
    bool ask(Command cmd, const Query& query, std::type_identity_t<On<Record>> onReply, Asking asking = {})
    {
        const Command replyOn = asking.replyOn.value_or(cmd);
        return start(Packet::enveloped(cmd, query), replyOn, std::move(asking), [onReply](const Json& reply) {
            if (!isOk(reply))
                return false;
            if constexpr (std::same_as<Record, Json>) {
                onReply(reply["data"]);
            } else {
                const auto record = Record::decode(reply["data"]);
                if (!record)
                    return false;
                onReply(*record);
            }
            return true;
        });
    }

    // An enveloped request whose whole JSON reply the screen reads by its own `code` or `status`. Only a failure
    // reply or one that is not JSON fails.
    bool askJson(Command cmd, const Query& query, On<Json> onReply, Asking asking = {});

    // A bare query text answered by a message.
    template <class Reply>
    bool askBare(Command cmd, const Query& query, On<Reply> onReply, Asking asking = {})
    {
        return startDecoded<Reply>(Packet::bare(cmd, query), cmd, std::move(onReply), std::move(asking));
    }

    // A message answered by a message.
    template <class Reply>
    bool send(Command cmd, const WireMessage& message, On<Reply> onReply, Asking asking = {})
    {
        return startDecoded<Reply>(Packet(cmd, message), cmd, std::move(onReply), std::move(asking));
    }

    // Any request still waiting; or one waiting for this reply command.
    bool busy() const { return !m_pending.empty(); }
    bool busy(Command replyOn) const;

    // Ends every request now: nothing more is called.
    void settle();

private:
    struct Pending;
    // Reads a reply; false when it is a refusal.
    using Reader = std::function<bool(const Json& reply)>;
    using PacketReader = std::function<bool(const Packet& packet)>;

    template <class Reply>
    bool startDecoded(const Packet& packet, Command cmd, On<Reply> onReply, Asking asking)
    {
        const Command replyOn = asking.replyOn.value_or(cmd);
        return startPacket(packet, replyOn, std::move(asking), [onReply](const Packet& reply) {
            const auto message = reply.read<Reply>();
            if (message)
                onReply(*message);
            return message.has_value();
        });
    }
    bool start(const Packet& packet, Command replyOn, Asking asking, Reader read);
    // Sends it, or says why not; true when it went out.
    bool startPacket(const Packet& packet, Command replyOn, Asking asking, PacketReader read);
    // Takes the request out, then calls what its end calls.
    void finish(Pending* pending, Callback then);

    Services& m_services;
    Lifetime m_lifetime;
    std::list<std::unique_ptr<Pending>> m_pending;
};

} // namespace quorvel
