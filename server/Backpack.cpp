#include "server/Backpack.h"

#include "server/Emblems.h"
#include "server/Props.h"
#include "server/Server.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

struct Shown {
    int prop;
    const char* name;
    const char* icon;
    const char* description;
};

constexpr std::array shown{
    Shown{prop::horn, "Loudspeaker", "prop/horn.png", "Sends one line to everybody in the lobby and at the tables."},
    Shown{prop::renameCard, "Rename card", "prop/rename.png", "Changes your nickname once."},
};

} // namespace

Backpack::Backpack(Server& server)
{
    server.web.publish("prop/horn.png", drawEmblem(Emblem::Horn));
    server.web.publish("prop/rename.png", drawEmblem(Emblem::RenameCard));
    server.hall.onAction("prop.getUserPropList", [](const Request& request) {
        QJsonArray props;
        for (const Shown& each : shown) {
            const int count = propCount(request.player, each.prop);
            if (count <= 0)
                continue;
            props.append(QJsonObject{{"propid", QString::number(each.prop)},
                                     {"name", each.name},
                                     {"num", count},
                                     {"icon", each.icon},
                                     {"desc", each.description}});
        }
        request.reply(props);
    });
}

} // namespace quorvel::server
