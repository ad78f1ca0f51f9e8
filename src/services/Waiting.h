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

// A request that only reads (a list, a count, a red point): nothing held, no overlay, unless it asks for them.
struct Read {
    WhenDown whenDown = WhenDown::Silent;
    WhenRefused whenRefused = WhenRefused::Silent;
    // A control that cannot be used until the answer comes (a list's close before its state is known).
    Node hold;
    // The blocking overlay while it waits; the back key then cancels the request.
    bool overlay = false;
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

// What a change holds while it waits: the control that sent it, the whole screen under the overlay, or, for a change
// that no control sends (one the lobby makes by itself), nothing. A change always says which: there is no default.
class Held {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a control is the usual hold, written as itself.
    Held(Node control) : m_control(std::move(control)) {}
    static Held screen() { return Held(true); }
    static Held none() { return Held(false); }

    const Node& control() const { return m_control; }
    bool isScreen() const { return m_screen; }

private:
    explicit Held(bool screen) : m_screen(screen) {}

    Node m_control;
    bool m_screen = false;
};

// A request that changes state or moves money (a purchase, a transfer, an exchange, a claim, a fee, a save, a bind, a
// send). While it waits, the owner refuses its twin (another change on the same command): nothing is sent then,
// nothing is called, and the verb returns false. When the connection is down the player is told so.
struct Change {
    Held hold;
    WhenRefused whenRefused = WhenRefused::Silent;
    // The overlay as well as the control; a change that holds the screen always raises it.
    bool overlay = false;
    int shade = 0;
    std::optional<Millis> timeOut = UiMgr::requestTimeOut;
    std::optional<Command> replyOn;
    Callback onFailure;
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

// A record that either verb hands over: of a JSON reply (`ReplyRecord`, `WholeReplyRecord`), or a message or the
// record that a message decodes to. A query whose answer is JSON goes enveloped, one answered by a message goes bare.
template <class Reply>
concept JsonReply = ReplyRecord<Reply> || WholeReplyRecord<Reply>;

// Each request ends with its reply, its time-out, a cancel, or the owner's end, whichever comes first, and exactly one
// of these is then called: the handler (answered), `onFailure` (refused, unreadable, timed out, no connection),
// `onCancel` (the back key; `onFailure` when there is none), or nothing at all (the owner or its dialog's opening has
// ended). Nothing is called after the owner has gone. Destroying the owner settles every request at once: the overlay,
// the held controls, the handlers and the time-outs.
//
// A reply goes to the request that it answers: of all the requests, of every owner, that wait on its command, the
// oldest; so two screens that ask the same thing each get their own answer.
//
//     m_request.read<Profile>(CMD::CLIENT_GET_OTHER_USERINFO, Query("user.getUserInfo").add("id", uid),
//                             [this](const Profile& profile) { show(profile); },
//                             {.replyOn = CMD::SERVER_GET_OTHER_USERINFO});
//     m_request.change<Claimed>(CMD::CLIENT_TASK_REWARD, Query("task.reward").add("id", id),
//                               [this](const Claimed& claimed) { show(claimed); },
//                               {.hold = button, .onFailure = [this] { reload(); }});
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

    // A query of the web API. A `{code, msg, data}` reply: code 200 hands `data`, decoded by `Record::decode`, to the
    // handler; or the whole reply, decoded by `Record::decodeReply`, for a screen that reads its own `code` or
    // `status`. A reply that is a message goes to the handler as that message, or the record it decodes to.
    template <class Reply>
    bool read(Command cmd, const Query& query, std::type_identity_t<On<Reply>> onReply, Read terms = {})
    {
        return startQuery<Reply>(cmd, query, std::move(onReply), termsOf(std::move(terms)));
    }
    template <class Reply>
    bool change(Command cmd, const Query& query, std::type_identity_t<On<Reply>> onReply, Change terms)
    {
        return startQuery<Reply>(cmd, query, std::move(onReply), termsOf(std::move(terms)));
    }

    // A message answered by a message, or by the record that the message decodes to.
    template <class Reply>
    bool read(Command cmd, const WireMessage& message, std::type_identity_t<On<Reply>> onReply, Read terms = {})
    {
        return startDecoded<Reply>(Packet(cmd, message), cmd, std::move(onReply), termsOf(std::move(terms)));
    }
    template <class Reply>
    bool change(Command cmd, const WireMessage& message, std::type_identity_t<On<Reply>> onReply, Change terms)
    {
        return startDecoded<Reply>(Packet(cmd, message), cmd, std::move(onReply), termsOf(std::move(terms)));
    }

    // A form posted to the web API, answered over HTTP by a whole {code, msg, data} reply that `Record::decodeReply`
    // reads. It ends as a request on the socket does; a transfer that fails, and a body that does not decode, fail.
    template <WholeReplyRecord Record>
    bool read(HttpRequest request, std::type_identity_t<On<Record>> onReply, Read terms = {})
    {
        return startPost(std::move(request), termsOf(std::move(terms)), wholeReader<Record>(std::move(onReply)));
    }
    template <WholeReplyRecord Record>
    bool change(HttpRequest request, std::type_identity_t<On<Record>> onReply, Change terms)
    {
        return startPost(std::move(request), termsOf(std::move(terms)), wholeReader<Record>(std::move(onReply)));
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
    // What either verb comes to: a read changes nothing, a change holds and refuses its twin.
    struct Terms {
        WhenDown whenDown = WhenDown::Silent;
        WhenRefused whenRefused = WhenRefused::Silent;
        bool changes = false;
        Node hold;
        bool overlay = false;
        int shade = 0;
        std::optional<Millis> timeOut;
        std::optional<Command> replyOn;
        Callback onFailure;
        Callback onCancel;
    };
    // Reads a reply; false when it is a refusal.
    using Reader = std::function<bool(const Json& reply)>;
    using PacketReader = std::function<bool(const Packet& packet)>;

    static Terms termsOf(Read read);
    static Terms termsOf(Change change);

    template <WholeReplyRecord Record>
    static Reader wholeReader(On<Record> onReply)
    {
        return [onReply = std::move(onReply)](const Json& reply) {
            const auto record = Record::decodeReply(reply);
            if (record)
                onReply(*record);
            return record.has_value();
        };
    }

    template <class Reply>
    bool startQuery(Command cmd, const Query& query, On<Reply> onReply, Terms terms)
    {
        static_assert(!(ReplyRecord<Reply> && WholeReplyRecord<Reply>), "a record reads data or a whole reply");
        if constexpr (ReplyRecord<Reply>) {
            const Command replyOn = terms.replyOn.value_or(cmd);
            return start(Packet::enveloped(cmd, query), replyOn, std::move(terms), [onReply](const Json& reply) {
                if (!isOk(reply))
                    return false;
                const auto record = Reply::decode(reply["data"]);
                if (!record)
                    return false;
                onReply(*record);
                return true;
            });
        } else if constexpr (WholeReplyRecord<Reply>) {
            const Command replyOn = terms.replyOn.value_or(cmd);
            return start(Packet::enveloped(cmd, query), replyOn, std::move(terms),
                         wholeReader<Reply>(std::move(onReply)));
        } else {
            return startDecoded<Reply>(Packet::bare(cmd, query), cmd, std::move(onReply), std::move(terms));
        }
    }

    template <class Reply>
    bool startDecoded(const Packet& packet, Command cmd, On<Reply> onReply, Terms terms)
    {
        const Command replyOn = terms.replyOn.value_or(cmd);
        return startPacket(packet, replyOn, std::move(terms), [onReply](const Packet& reply) {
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
    bool start(const Packet& packet, Command replyOn, Terms terms, Reader read);
    bool startPost(HttpRequest request, Terms terms, Reader read);
    bool tellPacket(const Packet& packet, const Telling& telling);
    // Takes the request in: its hold, its overlay and its time-out. Nothing when it is the twin of a change that waits.
    Pending* admit(const QString& kind, const QString& replyOn, Terms& terms);
    bool refusesTwin(const QString& kind, const Terms& terms) const;
    // Sends it, or says why not; true when it went out.
    bool startPacket(const Packet& packet, Command replyOn, Terms terms, PacketReader read);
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
