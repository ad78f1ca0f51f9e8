import QtQuick
import Quorvel

// One picture with a life of its own. `style` is hop, shake, sway, pulse or spin; all loop without a seam.
// The picture follows `frame` only once its farthest point would move by two pixels of the screen, which its middle
// does by about one: near the slow ends of a swing or a pulse, beats that would redraw it where it stands draw nothing,
// and a swing draws half the frames that a step of one pixel would. Where the motion turns back it is drawn all the
// same, at the very turn: skipped there, a swing or a pulse would stop short of its ends, and a small one would hardly
// move at all.
Motion {
    id: bounce

    property string style: "hop"
    property real shown: 0
    readonly property real wave: Math.sin(2 * Math.PI * shown / 100)
    // Half the picture's diagonal: how far its farthest point lies from the middle it turns and grows about.
    readonly property real reach: Math.hypot(art.width, art.height) / 2

    // The frames at which the motion turns back, in one loop of 100: kept, so that a beat asks nothing new of memory.
    readonly property var turns: {
        switch (style) {
        case "shake":
            return [6.25, 18.75, 31.25, 43.75, 56.25, 68.75, 81.25, 93.75];
        case "hop":
            return [0, 25, 50, 75];
        case "sway":
        case "pulse":
            return [25, 75];
        }
        return [];
    }

    // How far, in points, the farthest point of the picture lies between its place at one frame and at another.
    function moved(from, to) {
        const a = 2 * Math.PI * from / 100;
        const b = 2 * Math.PI * to / 100;
        switch (style) {
        case "shake":
            return Math.abs(Math.sin(4 * a) - Math.sin(4 * b)) * size * 0.05;
        case "hop":
            return Math.abs(Math.abs(Math.sin(a)) - Math.abs(Math.sin(b))) * size * 0.14;
        case "sway":
            return Math.abs(Math.sin(a) - Math.sin(b)) * 14 * Math.PI / 180 * reach;
        case "pulse":
            return Math.abs(Math.sin(a) - Math.sin(b)) * 0.08 * reach;
        case "spin":
            return Math.abs(to - from) * 3.6 * Math.PI / 180 * reach;
        }
        return Infinity;
    }

    // The last turn after `from` and up to `to`, going on round the loop; -1 for none.
    function lastTurn(from, to) {
        const span = ((to - from) % 100 + 100) % 100;
        const kept = turns;
        let last = -1;
        let farthest = 0;
        for (let index = 0; index < kept.length; ++index) {
            const ahead = ((kept[index] - from) % 100 + 100) % 100;
            if (ahead > farthest && ahead <= span) {
                last = kept[index];
                farthest = ahead;
            }
        }
        return last;
    }

    size: 100
    onFrameChanged: {
        const turn = frame === 0 ? -1 : lastTurn(shown, frame);
        if (turn >= 0)
            shown = turn;
        else if (frame === 0 || moved(shown, frame) * scale * Stage.pixelsPerPoint >= 2)
            shown = frame;
    }

    Picture {
        id: art

        x: (bounce.style === "shake" ? Math.sin(8 * Math.PI * bounce.shown / 100) * bounce.size * 0.05 : 0) - width / 2
        y: (bounce.style === "hop" ? -Math.abs(bounce.wave) * bounce.size * 0.14 : 0) - height / 2
        width: bounce.size
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        name: bounce.picture
        rotation: bounce.style === "sway" ? bounce.wave * 14 : bounce.style === "spin" ? bounce.shown * 3.6 : 0
        scale: bounce.style === "pulse" ? 0.92 + 0.08 * bounce.wave : 1
    }
}
