/*
 * Lets a tester choose the server before the start: a button for each pairing of region and server
 * kind, and a start button that leads to UpdateScene. The choice is written straight to
 * config.WEB, so whatever was tapped last is in force when the start button is pressed.
 */
#include "startup/PreScene.h"

#include "platform/Device.h"
#include "routes/Scenes.h"
#include "services/Services.h"
#include "stage/Scrolling.h"

#include <QUrl>

namespace quorvel {
namespace {

struct Region {
    const char* name;
    int testPort;
};

constexpr Region regions[] = {{"TH", 8082}, {"ID", 8082}, {"EN", 10002}};

// A deployment names one base. Its test servers answer plain HTTP on the region's port: the external one on the same
// host, the inner one on the tester's own machine.
QString testServer(const QString& host, const Region& region)
{
    return fill("http://%s:%d", host, region.testPort);
}

} // namespace

PreScene::PreScene(Services& services) : Scene(services.stage, "PreLayer"), m_services(services)
{
    setName("PreScene");
    const QString production = services.device.deployment.web;
    for (const Region& region : regions) {
        // Only the host of the production address is kept for the external test server, while the
        // formal entry uses the address whole and is the same for all regions.
        for (const auto& [kind, base] : {std::pair{"INNER", testServer("localhost", region)},
                                         {"EX_TEXT", testServer(QUrl(production).host(), region)},
                                         {"EX_FORMAL", production}}) {
            const Button button = Button::make(stage(), fill("%s %s", region.name, kind), "blue");
            button.setName(fill("WEB_%s_%s", region.name, kind));
            button.setSize({280, 76});
            find<GridView>("servers").append(button);
            services.ui.onClick(button, [this, chosen = base] { useServer(chosen); });
        }
    }
    find<Label>("deviceId").setText(services.device.shell.deviceId());
    services.ui.onClick(find("btnStart"), [this] { m_services.app.enterScene(routes::UpdateScene); });
    // Shows the configured server at once, and starting without a choice keeps it.
    useServer(services.config.WEB);
}

void PreScene::useServer(const QString& base)
{
    m_services.config.WEB = base;
    find<Label>("endpoint").setText(m_services.config.WEBSERVER());
}

} // namespace quorvel
