/*
 * Gives each test a stage of 1280 by 720 with a scene on show, and a clock that moves only by
 * hand; callbacks write to a shared log, and `hands` acts and looks as a player would.
 */
#pragma once

#include "hands/Hands.h"
#include "platform/Resources.h"
#include "stage/Action.h"
#include "support/Testing.h"
#include "ui/theme/Artwork.h"

namespace quorvel {

struct StageFixture : ::testing::Test {
    StageFixture() { defineArtwork(stage.gallery(), clock); }

    Callback note(const QString& what)
    {
        return [this, what] { log.append(what); };
    }

    Callback noteTime(const QString& what)
    {
        return [this, what] { log.append(what + u'@' + QString::number(clock.now().count())); };
    }

    Sheet square(const Node& parent, Point centre, const QColor& color = Qt::red)
    {
        const Sheet sheet = parent.add<Sheet>(color, Size(100, 100));
        sheet.setPosition(centre);
        return sheet;
    }

    QColor colourAt(Point point) { return hands.picture().pixelColor(toWindow(stage, point).toPoint()); }

    // Members are destroyed in reverse order, so the log, clock and resources outlive the stage
    // that uses them.
    QStringList log;
    ManualClock clock;
    Resources resources;
    Stage stage{clock, resources, {1280, 720}};
    Hands hands{stage, clock};
    Node scene = stage.show<Scene>(stage).node();
};

} // namespace quorvel
