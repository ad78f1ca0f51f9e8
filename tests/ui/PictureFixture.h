// A stage, the core services and a web server with pictures on it.
#pragma once

#include "../core/CoreFixture.h"
#include "hands/Hands.h"
#include "support/StubWebServer.h"
#include "ui/theme/Artwork.h"

#include <QBuffer>

namespace quorvel {

// The defaults give an opaque square of 40 by 40.
inline QByteArray pngOf(const QColor& color, QSize size = {40, 40}, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

struct PictureFixture : CoreTest {
    PictureFixture()
    {
        defineArtwork(stage.gallery(), clock);
        config.WEB = web.url("");
        web.serve("/red.png", pngOf(Qt::red));
        web.serve("/blue.png", pngOf(Qt::blue, {80, 40}));
        web.serve("/gone.png", "", 404);
        web.serve("/junk.png", "<svg/>");
    }

    void finishRequests()
    {
        // Each try moves the stage on as well, so that work waiting for a frame can finish. A
        // failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(eventually([this] {
            hands.wait();
            return !device.busy();
        }));
    }

    // Takes a point of the scene and reads the pixel drawn there.
    QColor colourAt(Point point) { return hands.picture().pixelColor(toWindow(stage, point).toPoint()); }

    // Members are built in this order: the addresses need the server, and the hands and the scene
    // need the stage.
    StubWebServer web;
    const QString red = web.url("/red.png");
    const QString blue = web.url("/blue.png");
    Stage stage{clock, device.resources, {1280, 720}};
    Hands hands{stage, manualClock};
    Node scene = stage.show<Scene>(stage).node();
};

} // namespace quorvel
