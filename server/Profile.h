// What a client asks about its own player wherever it is: the balance, the VIP and SVIP state, the text configuration.
#pragma once

namespace quorvel::server {

class Server;

struct Profile {
    explicit Profile(Server& server);
};

} // namespace quorvel::server
