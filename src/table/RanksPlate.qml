import QtQuick
import Quorvel

// The plate of a hand-ranking help, in the corner where the menu was. Taps go through it to the mask.
Surface {
    x: 10
    y: 10
    look: "dialog"

    Label { y: 10; width: parent.width; height: 44; caption: "table_hand_ranks"; size: 28; bold: true; color: Theme.amount }
}
