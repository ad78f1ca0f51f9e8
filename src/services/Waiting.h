// The one way a screen asks the server: a member of the screen that sends, waits and settles each request it makes.
#pragma once

#include "platform/Http.h"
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
    // The reply's own `msg`, as plain text, cut as `Outcome` cuts it.
    Toast,
};

struct Asking {
    WhenDown whenDown = WhenDown::Silent;
    WhenRefused whenRefused = WhenRefused::Silent;
    // It changes state or moves money (a purchase, a transfer, an exchange, a claim, a fee, a save, a bind, a send):
    // while it waits, the owner refuses another such request on the same command. Nothing is sent then, nothing is
    // called, and the ask returns false.
    bool changes = false;
    // The control that sent it, held (disabled, and drawn so) while it waits and given back at its end, whichever.
    Node hold;
    // The blocking overlay while it waits; the back key then cancels the request.
    bool overlay = true;
    // The overlay's shade of black, of 255: clear, or `UiMgr::dimmed` where the whole screen must be seen to wait.
    int shade = 0;
    // After this the request has failed. Without one it waits for its reply as long as its owner lasts, unless it
    // raises the overlay: that always ends, by default after `UiMgr::requestTimeOut`.
    std::optional<Millis> timeOut = UiMgr::requestTimeOut;
    // The command of the reply, when it is not the request's.
    std::optional<Command> replyOn;
    // On a refusal or a failure reply, a reply that cannot be read, the time-out, or no connection; and on the back
    // key's cancel when there is no `onCancel`.
    Callback onFailure;
    // On the back key while its overlay is up.
    Callback onCancel;
};

// A record that a successful reply's `data` decodes to: a type with
// `static std::optional<Record> decode(const Json& data)`.
template <class Record>
concept ReplyRecord = requires(const Json& data)
{
    {
        Record::decode(data)
        } -> std::same_as<std::optional<Record>>;
};

// A record of a whole {code, msg, data} reply, for the few that a screen reads by their own `code` or `status`:
// `static std::optional<Record> decodeReply(const Json& reply)`.
template <class Record>
concept WholeReplyRecord = requires(const Json& reply)
{
    {
        Record::decodeReply(reply)
        } -> std::same_as<std::optional<Record>>;
};

// A record that a message reply decodes to, for a screen that reads amounts or ids from it: a type naming its
// `Message`, with `static std::optional<Record> decode(const Message&)`.
template <class Record>
concept MessageRecord = requires(const typename Record::Message& message)
{
    {
        Record::decode(message)
        } -> std::same_as<std::optional<Record>>;
};

// How a request whose reply a listener reads goes out.
struct Telling {
    WhenDown whenDown = WhenDown::Silent;
    // The reply command whose listener hears (with nothing) that no reply came within `patience`.
    std::optional<Command> awaited;
    Millis patience = SocketBase::replyTimeOut;
};

// Each request ends with its reply, its time-out, a cancel, or the owner's end, whichever comes first, and exactly one
// of these is then called: the handler (answered), `onFailure` (refused, unreadable, timed out, no connection),
// `onCancel` (the back key; `onFailure` when there is none), or nothing at all (the owner or its dialog's opening has
// ended). Nothing is called after the owner has gone. Destroying the owner settles every request at once: the overlay,
// the held controls, the handlers and the time-outs.
//
// A reply goes to the request that it answers: of all the requests, of every owner, that wait on its command, the
// oldest; so two screens that ask the same thing each get their own answer.
//
//     m_request.ask<Profile>(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
//                            [this](const Profile& profile) { show(profile); },
//                            {.overlay = false, .replyOn = CMD::SERVER_GET_OTHER_USERINFO});
//     m_request.ask<Claimed>(CMD::CLIENT_TASK_REWARD, Query("task.reward").add("id", id),
//                            [this](const Claimed& claimed) { show(claimed); },
//                            {.changes = true, .hold = button, .onFailure = [this] { reload(); }});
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
    template <ReplyRecord Record>
    bool ask(Command cmd, const Query& query, std::type_identity_t<On<Record>> onReply, Asking asking = {})
    {
        const Command replyOn = asking.replyOn.value_or(cmd);
        return start(Packet::enveloped(cmd, query), replyOn, std::move(asking), [onReply](const Json& reply) {
            if (!isOk(reply))
                return false;
            const auto record = Record::decode(reply["data"]);
            if (!record)
                return false;
            onReply(*record);
            return true;
        });
    }

    // An enveloped request whose whole reply the screen reads by its own `code` or `status`, decoded by
    // `Record::decodeReply`. A failure reply, one that is not JSON and one that does not decode fail.
    template <WholeReplyRecord Record>
    bool askReply(Command cmd, const Query& query, std::type_identity_t<On<Record>> onReply, Asking asking = {})
    {
        const Command replyOn = asking.replyOn.value_or(cmd);
        return start(Packet::enveloped(cmd, query), replyOn, std::move(asking), [onReply](const Json& reply) {
            const auto record = Record::decodeReply(reply);
            if (record)
                onReply(*record);
            return record.has_value();
        });
    }

    // A form posted to the web API, answered over HTTP by a whole {code, msg, data} reply that `Record::decodeReply`
    // reads. It ends as a request on the socket does; a transfer that fails, and a body that does not decode, fail.
    template <WholeReplyRecord Record>
    bool post(HttpRequest request, std::type_identity_t<On<Record>> onReply, Asking asking = {})
    {
        return startPost(std::move(request), std::move(asking), [onReply](const Json& reply) {
            const auto record = Record::decodeReply(reply);
            if (record)
                onReply(*record);
            return record.has_value();
        });
    }

    // A bare query text answered by a message, or by the record that the message decodes to.
    template <class Reply>
    bool askBare(Command cmd, const Query& query, On<Reply> onReply, Asking asking = {})
    {
        return startDecoded<Reply>(Packet::bare(cmd, query), cmd, std::move(onReply), std::move(asking));
    }

    // A message answered by a message, or by the record that the message decodes to.
    template <class Reply>
    bool send(Command cmd, const WireMessage& message, On<Reply> onReply, Asking asking = {})
    {
        return startDecoded<Reply>(Packet(cmd, message), cmd, std::move(onReply), std::move(asking));
    }

    // A request whose reply this screen does not read: whatever listens to its reply command gets it. Nothing is
    // sent while the connection is down; false then.
    bool tell(Command cmd, const Query& query, Telling telling = {});
    bool tell(Command cmd, const WireMessage& message, Telling telling = {});
    bool tell(Command cmd, Telling telling = {});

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
            if constexpr (MessageRecord<Reply>) {
                const auto message = reply.read<typename Reply::Message>();
                const auto record = message ? Reply::decode(*message) : std::nullopt;
                if (record)
                    onReply(*record);
                return record.has_value();
            } else {
                const auto message = reply.read<Reply>();
                if (message)
                    onReply(*message);
                return message.has_value();
            }
        });
    }
    bool start(const Packet& packet, Command replyOn, Asking asking, Reader read);
    bool startPost(HttpRequest request, Asking asking, Reader read);
    bool tellPacket(const Packet& packet, const Telling& telling);
    // Takes the request in: its hold, its overlay and its time-out. Nothing when it is the twin of a change that waits.
    Pending* admit(const QString& kind, const QString& replyOn, Asking& asking);
    bool refusesTwin(const QString& kind, const Asking& asking) const;
    // Sends it, or says why not; true when it went out.
    bool startPacket(const Packet& packet, Command replyOn, Asking asking, PacketReader read);
    // The reply's `msg`, if it has one, as a toast.
    void showRefusal(const std::optional<Json>& reply);
    // Takes the request out, then calls what its end calls.
    void finish(Pending* pending, Callback then);
    // Gives back the controls that the requests taken out held.
    void giveBack(const std::vector<Node>& held);

    Services& m_services;
    Lifetime m_lifetime;
    std::list<std::unique_ptr<Pending>> m_pending;
};

} // namespace quorvel
