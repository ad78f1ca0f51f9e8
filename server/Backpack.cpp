/*
 * Publishes the two prop pictures and answers the hall's request for the props a player holds.
 * Each answer is built from the table below, with the counts read at that moment and the words in
 * Thai for a player of the Thai region, in English for others.
 */
#include "server/Backpack.h"

#include "server/Emblems.h"
#include "server/Profiles.h"
#include "server/Props.h"
#include "server/Server.h"

#include <QJsonArray>

namespace quorvel::server {
namespace {

struct Shown {
    int prop;
    const char* name;
    // Must be the name under which the constructor publishes the picture.
    const char* icon;
    const char* description;
    const char* nameInThai;
    const char* descriptionInThai;
};

constexpr std::array shown{
    Shown{prop::horn, "Loudspeaker", "prop/horn.png", "Sends one line to everybody in the lobby and at the tables.",
          "ลำโพง", "ส่งข้อความหนึ่งบรรทัดถึงทุกคนในล็อบบี้และที่โต๊ะ"},
    Shown{prop::renameCard, "Rename card", "prop/rename.png", "Changes your nickname once.", "บัตรเปลี่ยนชื่อ",
          "เปลี่ยนชื่อเล่นได้หนึ่งครั้ง"},
};
constexpr int thailand = 4;

} // namespace

Backpack::Backpack(Server& server)
{
    server.web.publish("prop/horn.png", drawEmblem(Emblem::Horn));
    server.web.publish("prop/rename.png", drawEmblem(Emblem::RenameCard));
    server.hall.onAction("prop.getUserPropList", [](const Request& request) {
        const bool thai = Profiles::regionOf(request.player) == thailand;
        QJsonArray props;
        for (const Shown& each : shown) {
            // A prop that the player has run out of is left out; with none held at all, the reply
            // is an empty list.
            const int count = propCount(request.player, each.prop);
            if (count <= 0)
                continue;
            props.append(QJsonObject{{"propid", QString::number(each.prop)},
                                     {"name", thai ? each.nameInThai : each.name},
                                     {"num", count},
                                     {"icon", each.icon},
                                     {"desc", thai ? each.descriptionInThai : each.description}});
        }
        request.reply(props);
    });
}

} // namespace quorvel::server
