// The list of the props that a player holds, for the backpack.
#pragma once

namespace quorvel::server {

class Server;

struct Backpack {
    explicit Backpack(Server& server);
};

} // namespace quorvel::server
