/*
 * Ties the lobby scene to the app, and the room choice and two further dialogs to the dialog
 * manager, each under its route and with the services.
 */
#include "lobby/Routes.h"

#include "lobby/HallScene.h"
#include "lobby/LabaLayer.h"
#include "lobby/SelectRoom.h"
#include "routes/Scenes.h"
#include "services/Services.h"

namespace quorvel {

void bindLobbyRoutes(Services& services)
{
    services.app.bind<HallScene>(routes::HallScene, services);
    services.dialogs.bind<SelectRoom>(routes::SelectRoom, services);
    services.dialogs.bind<LabaLayer>(routes::LabaLayer, services);
    services.dialogs.bind<SpeakRecord>(routes::SpeakRecord, services);
}

} // namespace quorvel
