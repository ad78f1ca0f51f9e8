/*
 * Builds the pieces of a shower at once as hidden children of one node, each with its own timed
 * sequence of actions. Coins fall and also bounce; red packets only fall, in half as many columns.
 * The node removes itself after the lifetime and takes the pieces with it, so a short lifetime
 * cuts the waves off.
 */
#include "ui/Rain.h"

#include "core/SoundManager.h"
#include "stage/Action.h"
#include "stage/Stage.h"
#include "stage/Widgets.h"

#include <QRandomGenerator>

namespace quorvel {
namespace {

constexpr int rainZOrder = 100;
constexpr int columns = 20;
constexpr int fallingRows = 6;
constexpr int bouncingRows = 3;
constexpr Millis fallTime = 650ms;
constexpr Millis bounceTime = 700ms;
constexpr Millis fadeTime = 150ms;

struct Kind {
    const char* picture;
    Size size;
};

constexpr Kind coin{"rain/coin.png", {64, 64}};
constexpr Kind redPacket{"rain/redPacket.png", {96, 96}};

int between(int low, int high)
{
    // The upper bound of `bounded` is exclusive, hence the + 1: both ends can come up.
    return QRandomGenerator::global()->bounded(low, high + 1);
}

// A piece or its mirrored twin, with equal chance.
int eitherWay()
{
    return between(0, 1) * 2 - 1;
}

class Rain {
public:
    Rain(const Node& host, SoundManager& sound, const QString& name, Millis lifetime)
        : m_node(host.add<Node>()), m_screen(host.stage()->visibleSize())
    {
        sound.playSound("sound_diaoluo");
        m_node.setName(name);
        m_node.setZOrder(rainZOrder);
        m_node.run(sequence(delay(lifetime), removeSelf()));
    }

    const Node& node() const { return m_node; }

    // Each piece drops in from above the screen and lands on its place.
    void addFallingWave(Kind kind, int columnStep) const
    {
        // Rows start 150 ms apart. The sixth waits 900 ms, lands at 1550 and has faded by 1700,
        // within the default lifetime of 3 s.
        for (int row = 1; row <= fallingRows; ++row) {
            for (int column = 1; column <= columns; column += columnStep) {
                const Point place(scatteredX(column) - 50, between(1, 200));
                const Action fall = spawn(ease(QEasingCurve::InQuad, moveTo(fallTime, place)),
                                          rotateBy(fallTime, eitherWay() * between(60, 200)));
                // Starts straight above its place, by the screen's height and its own, so that
                // even a piece bound for the lowest place begins out of view.
                addPiece(kind, place + Point(0, m_screen.height() + kind.size.height()))
                    .run(sequence(delay(row * 150ms), appear(), fall, fadeOut(fadeTime), vanish()));
            }
        }
    }

    void addBouncingWave(Kind kind) const
    {
        for (int row = 1; row <= bouncingRows; ++row) {
            for (int column = 1; column <= columns; ++column) {
                const int way = eitherWay();
                // The fade is held back for 700 - 150 = 550 ms, so that it ends together with the
                // jump.
                const Action bounce = spawn(jumpBy(bounceTime, {way * 70.0, -40}, between(120, 260)),
                                            turn(bounceTime, 0, way * between(240, 720)),
                                            sequence(delay(bounceTime - fadeTime), fadeOut(fadeTime)));
                // The first row waits 600 + 200 = 800 ms, which is when the first falling row
                // lands (150 + 650), so the coins seem to spring up from the ground.
                addPiece(kind, Point(scatteredX(column), between(0, 200) - 60))
                    .run(sequence(delay(600ms + row * 200ms), appear(), bounce, vanish()));
            }
        }
    }

private:
    double scatteredX(int column) const
    {
        const double columnWidth = m_screen.width() / columns;
        // On a screen 1280 wide a column is 64 wide, and column 1 gives 65 to 128.
        return columnWidth * column + between(1, static_cast<int>(columnWidth));
    }

    Picture addPiece(Kind kind, Point start) const
    {
        const auto piece = m_node.add<Picture>(kind.picture);
        piece.setSize(kind.size);
        piece.setScale(between(5, 10) / 10.0);
        piece.setPosition(start);
        // Hidden until its turn: a bouncing piece stands within the screen from the start and
        // would show during its delay.
        piece.hide();
        return piece;
    }

    Node m_node;
    Size m_screen;
};

} // namespace

Node GoldAnimation(const Node& host, SoundManager& sound, Millis lifetime)
{
    // Without a host nothing is built and no sound is played.
    if (!host)
        return {};
    const Rain rain(host, sound, "coinRain", lifetime);
    rain.addFallingWave(coin, 1);
    rain.addBouncingWave(coin);
    return rain.node();
}

Node RedBagAnimation(const Node& host, SoundManager& sound, Millis lifetime)
{
    if (!host)
        return {};
    const Rain rain(host, sound, "redPacketRain", lifetime);
    rain.addFallingWave(redPacket, 2);
    return rain.node();
}

void preloadCoinRain(Stage& stage)
{
    stage.gallery().art(coin.picture);
}

} // namespace quorvel
