pragma Singleton
import QtQuick

// Every colour, font and finish of the game. C++ reads the same values through the Gallery.
QtObject {
    readonly property color roomLight: "#45246e"
    readonly property color roomDark: "#0d0820"
    readonly property color plateLight: "#3a2363"
    readonly property color plateDark: "#1d1138"
    readonly property color feltLight: "#1fa876"
    readonly property color feltDark: "#07412f"
    readonly property color gold: "#f2c66b"
    readonly property color faintGold: "#66f2c66b"
    readonly property color text: "#fff8ec"
    readonly property color muted: "#b9a9d6"
    readonly property color amount: "#ffd95e"
    readonly property color goldInk: "#4a2a06"
    readonly property color good: "#5ff09a"
    readonly property color bad: "#ff7a78"
    readonly property color shade: "#b3050210"
    readonly property color cardRed: "#d5222d"
    readonly property color cardBlack: "#191923"

    readonly property string sans: "Noto Sans"
    readonly property string serif: "Noto Serif"
    readonly property list<string> sansFallbacks: ["Noto Sans Thai", "WenQuanYi Micro Hei", "Noto Color Emoji"]
    readonly property list<string> serifFallbacks: ["Noto Serif Thai", "WenQuanYi Micro Hei", "Noto Color Emoji"]
    readonly property int smallestText: 18

    // A radius that makes any surface a pill or a disc.
    readonly property real round: 1000

    readonly property var looks: ({
        clear: {},
        plate: { top: "plateLight", bottom: "plateDark", rim: "faintGold", rimWidth: 2, radius: 18, shadow: 3 },
        dialog: { top: "#4a2a80", bottom: "plateDark", rim: "gold", rimWidth: 3, radius: 26, shadow: 6 },
        well: { top: "#660d0820", radius: 16 },
        row: { top: "#1cffffff", radius: 12 },
        bar: { top: "#c0120a2a", bottom: "#e00d0820" },
        pill: { top: "#b0120a2a", rim: "faintGold", rimWidth: 2, radius: round },
        field: { top: "#b00d0820", rim: "faintGold", rimWidth: 2, radius: 14 },
        toast: { top: "#f22a1850", bottom: "#f2150c2c", rim: "gold", rimWidth: 2, radius: 38, shadow: 4 },
        title: { top: "#ffe9a3", bottom: "#e0a23c", rim: "#fff3c8", rimWidth: 2, radius: round, shadow: 3, ink: "goldInk" },
        ring: { rim: "gold", rimWidth: 4, radius: round },
        thumb: { top: "#55f2c66b", radius: round },
        redPoint: { top: "#ff5560", bottom: "#e82536", rim: "white", rimWidth: 2, radius: round },
        gold: { top: "#ffd95e", bottom: "#e08a1e", rim: "#ffefb0", rimWidth: 2, radius: 18, shadow: 3, gloss: true, ink: "goldInk" },
        green: { top: "#3fd083", bottom: "#14804a", rim: "#7dffb5", rimWidth: 2, radius: 18, shadow: 3, gloss: true },
        blue: { top: "#4f9bff", bottom: "#1f4fb5", rim: "#9cc6ff", rimWidth: 2, radius: 18, shadow: 3, gloss: true },
        red: { top: "#f0605f", bottom: "#a5222c", rim: "#ff9f9b", rimWidth: 2, radius: 18, shadow: 3, gloss: true },
        purple: { top: "#a35cf0", bottom: "#5426a8", rim: "#cfa6ff", rimWidth: 2, radius: 18, shadow: 3, gloss: true },
        disabled: { top: "#5d5870", bottom: "#37334a", rim: "#736d8a", rimWidth: 2, radius: 18, shadow: 3, gloss: true, ink: "#a39db8" }
    })
}
