#include "table/TurnRing.h"

#include "stage/Action.h"

namespace quorvel {

namespace {

constexpr Millis urgentTurn = 4s;

} // namespace

TurnRing::TurnRing(Stage& stage, const QString& picture, double radius, Point dotCentre, Millis time,
                   Listeners listeners)
    : View(stage), m_radius(radius), m_dotCentre(dotCentre), m_arc(add<RadialProgress>(picture)),
      m_dot(add<Animation>("gn_zjh_djs_guangdian"))
{
    if (time <= 0ms)
        time = fullTurn;
    setName("TurnRing");
    m_arc.setPosition(0, 0);
    m_arc.setMirrored(true);
    m_arc.setPercent(double(time * 100 / fullTurn));
    m_arc.setTint(time <= urgentTurn ? Qt::red : Qt::green);

    const Millis quarter = time / 4;
    const Action colours = time <= urgentTurn ? delay(0ms)
                                              : sequence(delay(quarter), tintTo(quarter, Qt::yellow),
                                                         tintTo(quarter, Qt::red), call(std::move(listeners.warning)));
    // Over seconds, the ambient rate is smooth enough, and the dot moves on the same beat.
    m_arc.run(unhurried(sequence(spawn(progressTo(time, 0), colours), call(std::move(listeners.ended)))));

    m_dot.play("biaoqian_zjh_gn_guangdian");
    placeDot();
    // After the fill, on the arc itself, so that at every beat the dot goes to where the fill has just ended.
    m_arc.run(repeatForever(call([this] { placeDot(); })));
}

void TurnRing::placeDot() const
{
    const double angle = qDegreesToRadians(percent() * 3.6 + 90);
    m_dot.setPosition(m_dotCentre + Point(std::cos(angle), std::sin(angle)) * m_radius);
}

} // namespace quorvel
