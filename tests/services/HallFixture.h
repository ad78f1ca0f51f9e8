// The hall processor against the local server, with empty scenes standing in for the login scene, lobby and tables.
#pragma once

#include "driver/Player.h"
#include "routes/Scenes.h"
#include "server/SignIn.h"

namespace quorvel {

struct HallFixture : Journey, Lifetime {
    // Carries only a layout and a name. The five table routes share one Setting, so sceneName()
    // gives "GameSceneBase" at each of them.
    struct StandIn : Scene {
        struct Setting {
            Stage& stage;
            const char* name;
        };

        explicit StandIn(const Setting& setting) : Scene(setting.stage)
        {
            addLayout("Room");
            setName(setting.name);
        }
    };

    HallFixture()
    {
        player.openEmptyScene();
        services.app.bind<StandIn>(routes::LoginScene, login);
        services.app.bind<StandIn>(routes::HallScene, lobby);
        for (const auto route : {routes::GameScene_jindian, routes::GameScene_exchange, routes::GameScene_laizi,
                                 routes::GameScene_hundreds, routes::GameScene_dzpk})
            services.app.bind<StandIn>(route, table);
    }

    // What the login scene does before it signs in.
    void connect()
    {
        services.app.enterScene(routes::LoginScene);
        const auto scene = services.stage.runningScene();
        // Notes "in" for a reply and "nothing" when none came, as the pointer is then null; a
        // refusal is noted by its code. Only a reply opens the lobby.
        services.signIn.connect(
            "127.0.0.1", server.hall.port(), scene,
            [this](const Packet* reply) {
                outcomes.append(reply ? "in" : "nothing");
                if (!reply)
                    return;
                user._roomId = 0;
                services.app.enterScene(routes::HallScene);
            },
            [this](const Packet* reply) { outcomes.append(reply->readJson().value()["code"].text()); });
        player.wait();
    }

    // The connection has to stand before the login is sent, and the second wait lets the answer
    // open the lobby.
    void signIn()
    {
        connect();
        services.signIn.sendLogin(LoginType::Guest);
        player.wait();
    }

    // Returns once the player has had time to handle the packet, so a test can check the result at
    // once.
    void push(const Packet& packet)
    {
        server.hall.send(packet);
        player.wait();
    }

    // Changing the language alone does not reach texts already on the stage; retranslate() renews
    // them.
    void setDistrict(const QString& district)
    {
        services.publicUtils.setLanguageByDistrict(district);
        services.stage.retranslate();
    }

    QString sceneName() const { return services.stage.runningScene()->name(); }

    // Members are set up in this order, and those below read services, so it must stay first.
    Services& services = player.services();
    HallProcesser& hall = hallOf(services);
    UserInfo& user = services.userInfo;
    StandIn::Setting login{services.stage, "LoginScene"};
    StandIn::Setting lobby{services.stage, "HallScene"};
    StandIn::Setting table{services.stage, "GameSceneBase"};
    // What the login scene has been told.
    QStringList outcomes;
};

} // namespace quorvel
