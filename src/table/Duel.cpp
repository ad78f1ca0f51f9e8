/*
 * Stages a compare between seats as a chain of timed moves and callbacks. Opening it raises the
 * seats and slides two banners in; a timer on the widget then lets the lightning strike, and the
 * end of that animation sends the seats back and withdraws the banners. A last timer restores
 * depths and names and hands control to the caller. Both kinds of compare share the overlay, the
 * banners and m_armature, so they must not overlap.
 */
#include "table/Duel.h"

#include "services/Services.h"

namespace quorvel {

namespace {

constexpr QPointF leftPlace{390, 400};
constexpr QPointF rightPlace{865, 310};
constexpr QPointF redFrom{2060, 360};
constexpr QPointF redTo{890, 360};
constexpr QPointF blueFrom{-812, 360};
constexpr QPointF blueTo{406, 360};
constexpr QPointF vsAt{652, 360};
constexpr int seatDepth = 3;

struct Opponent {
    Point place;
    double scale;
};

// Where each of n opponents waits, from the first.
Opponent opponentPlace(int i, int n, double unscaled)
{
    // A single opponent keeps its present scale; larger groups shrink to fit the same corner.
    if (n == 1)
        return {{865, 340}, unscaled};
    // Two or three stand in one row, 70 apart. As i counts from 1, a pair is placed at x 835 and
    // 905.
    if (n <= 3)
        return {{765.0 + 70 * i, 340}, 0.6};
    // Four form two rows of two: i = 1 and 2 stand at (765, 380) and (815, 380), i = 3 and 4 at
    // (765, 330) and (815, 330).
    return {{765.0 + 50 * ((i + 1) % 2), 380.0 - 50 * ((i - 1) / 2)}, 0.5};
}

} // namespace

Duel::Duel(Services& services, const Node& widget, const SeatWidgets& seats, const PerView<QPointF>& homes,
           DuelPace pace)
    : Lifetime(widget.owner()), m_services(services), m_widget(widget), m_overlay(widget.find("Panel_bipaiAction")),
      m_seats(seats), m_homes(homes), m_pace(pace)
{}

void Duel::begin(const std::vector<int>& views, int depth)
{
    m_overlay.show();
    // Depths build up from here: overlay 9, banners 10, compared seats 10 or 11, lightning 20 and
    // the VS animation 100.
    m_overlay.setZOrder(9);
    for (const int view : views) {
        if (const auto& seat = m_seats[view]) {
            seat->setZOrder(depth);
            seat->setNameAction(false);
            seat->setAllinShow(false);
        }
    }
    // Dropping a handle does not take its picture off the widget, so leftover banners are removed
    // before the handles are overwritten.
    m_hong.remove();
    m_lan.remove();
    m_hong = m_widget.add<Picture>("game/donghua/tupian_img_hong.png");
    m_lan = m_widget.add<Picture>("game/donghua/tupian_img_lan.png");
    for (const auto& [banner, from, to] : {std::tuple{m_hong, redFrom, redTo}, {m_lan, blueFrom, blueTo}}) {
        banner.setZOrder(10);
        banner.setPosition(from);
        banner.run(moveTo(m_pace.bannersIn, to));
    }
}

void Duel::strike(Point at, Callback completed)
{
    const Animation lightning = m_widget.add<Animation>("fla_zjh_bipai_shandian");
    lightning.setZOrder(20);
    lightning.setPosition(at);
    lightning.playOnceAndRemove("biaoqian_bipai_shandian", std::move(completed));
}

void Duel::BiPaiAnimation(int view, int target, bool loserIsChallenger, Callback loserMarked, Callback struck,
                          Callback ended)
{
    const int loser = loserIsChallenger ? view : target;
    begin({view, target}, 11);
    // The higher view number goes left, whoever challenged: with view 1 against target 3, the
    // target stands left and the challenger right.
    const auto placeOf = [&](int v) { return v == std::max(view, target) ? leftPlace : rightPlace; };
    m_seats[target].node().run(moveTo(m_pace.targetMove, placeOf(target)));
    m_seats[view].node().run(sequence(moveTo(m_pace.challengerMove, placeOf(view)), call([this] {
                                          m_services.sound.playSound("sound_bipai_qian");
                                          m_armature.remove();
                                          m_armature = m_widget.add<Animation>("fla_zjh_bipai_vs");
                                          m_armature.setZOrder(100);
                                          m_armature.setPosition(vsAt);
                                          m_armature.playOnce("biaoqian_vs_zi");
                                      })));
    // This delay counts from the start and not from the arrival of the seats: by default the
    // challenger arrives after 200 ms, which leaves 500 ms before the strike. The place is worked
    // out now because placeOf refers to this call's parameters, which are gone when the timer
    // fires.
    m_widget.after(m_pace.strikeAfter, [=, this, place = placeOf(loser)] {
        m_services.sound.playSound("sound_bipai_hou");
        const Node head = m_seats[loser] ? m_seats[loser]->head() : Node();
        // The six offsets add up to zero, so the head shakes for 300 ms and ends where it began.
        head.run(sequence(moveBy(50ms, {6, 0}), moveBy(50ms, {-12, 0}), moveBy(50ms, {12, 0}), moveBy(50ms, {-12, 0}),
                          moveBy(50ms, {12, 0}), moveBy(50ms, {-6, 0})));
        loserMarked();
        strike(place, [=, this] {
            struck();
            if (loser == ownView)
                m_services.sound.playSound("sound_lose");
            for (const int v : {view, target})
                m_seats[v].node().run(sequence(delay(200ms), moveTo(300ms, m_homes[v])));
            finish(200ms, 400ms, ended);
        });
    });
}

void Duel::AutoBiPaiAnimation(int view, const std::vector<int>& opponents, bool won, Callback loserMarked,
                              Callback ended)
{
    std::vector<int> views = opponents;
    views.push_back(view);
    begin(views, 10);
    const int n = std::ssize(opponents);
    for (int i = 1; i <= n; ++i) {
        const int v = opponents[i - 1];
        const Opponent place = opponentPlace(i, n, m_seats[v] ? m_seats[v]->scale() : 1);
        m_seats[v].node().run(spawn(moveTo(200ms, place.place), scaleTo(200ms, place.scale)));
    }
    m_seats[view].node().run(sequence(moveTo(200ms, leftPlace), call([this] {
                                          m_services.sound.playSound("sound_bipai");
                                          m_armature.remove();
                                          m_armature = m_widget.add<Animation>("fla_zjh_bipai_vs");
                                          m_armature.setZOrder(100);
                                          m_armature.setPosition(vsAt);
                                          m_armature.playOnce("biaoqian_vs_zi");
                                      })));
    m_widget.after(700ms, [=, this] {
        // Only a defeat of the single player is marked; after a win loserMarked never runs.
        if (!won)
            loserMarked();
        // One bolt serves the whole group: a win sends it to the right, where the opponents stand,
        // and a defeat to the single player on the left.
        strike(won ? rightPlace : leftPlace, [=, this] {
            m_seats[view].node().run(moveTo(200ms, m_homes[view]));
            for (const int v : opponents)
                m_seats[v].node().run(spawn(moveTo(200ms, m_homes[v]), scaleTo(200ms, 1)));
            finish(0ms, 200ms, ended);
        });
    });
}

void Duel::finish(Millis bannersWait, Millis after, Callback ended)
{
    // The banners need 100 ms beyond bannersWait, and restoreSeats then removes them, so `after`
    // has to cover both. The callers pass 200 with 400 ms and 0 with 200 ms.
    m_hong.run(sequence(delay(bannersWait), moveTo(100ms, redFrom)));
    m_lan.run(sequence(delay(bannersWait), moveTo(100ms, blueFrom)));
    m_widget.after(after, [this, ended] {
        restoreSeats();
        ended();
    });
}

void Duel::restoreSeats() const
{
    // No list of the compared seats is kept, so this goes through all views and passes over the
    // empty ones.
    for (const int view : allViews) {
        if (const auto& seat = m_seats[view]) {
            seat->setZOrder(seatDepth);
            seat->setNameAction(true);
        }
    }
    m_overlay.hide();
    m_hong.remove();
    m_lan.remove();
    m_armature.remove();
}

} // namespace quorvel
