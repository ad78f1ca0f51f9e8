import QtQuick
import Quorvel

// The rules, with every hand from the strongest down and its multiple.
DesignArea {
    Mask {}
    DialogFrame {
        width: 1100
        height: 610
        caption: "hundreds_rules"

        Column {
            x: 28
            y: 52
            spacing: 6

            Repeater {
                model: [
                    { name: "three_of_a_kind", cards: [13, 29, 61], multiple: 5 },
                    { name: "straight_flush", cards: [41, 42, 43], multiple: 4 },
                    { name: "flush", cards: [51, 55, 60], multiple: 3 },
                    { name: "straight", cards: [5, 22, 39], multiple: 2 },
                    { name: "one_pair", cards: [8, 56, 35], multiple: 1 },
                    { name: "high_cards", cards: [49, 42, 20], multiple: 1 }
                ]

                Surface {
                    id: hand

                    required property var modelData

                    width: 440
                    height: 84
                    look: "row"

                    Row {
                        x: 10
                        y: 6
                        spacing: 4

                        Repeater {
                            model: hand.modelData.cards

                            Picture {
                                required property int modelData

                                width: 54
                                height: 72
                                name: "card/" + modelData
                            }
                        }
                    }
                    Label { x: 190; width: 176; height: 84; caption: hand.modelData.name; bold: true }
                    Label { x: 366; width: 66; height: 84; text: "x" + hand.modelData.multiple; size: 32; bold: true; color: Theme.amount }
                }
            }
        }
        Column {
            x: 496
            y: 46

            Repeater {
                model: [
                    { title: "hundreds_rules_play_title", text: "hundreds_rules_play" },
                    { title: "hundreds_rules_limits_title", text: "hundreds_rules_limits" },
                    { title: "hundreds_rules_dealer_title", text: "hundreds_rules_dealer" },
                    { title: "hundreds_pool_title", text: "hundreds_rules_pool" }
                ]

                Column {
                    required property var modelData

                    bottomPadding: 12

                    Label { width: 576; height: 40; horizontalAlignment: Text.AlignLeft; caption: modelData.title; bold: true; color: Theme.amount }
                    Label { width: 576; horizontalAlignment: Text.AlignLeft; wrap: true; caption: modelData.text; size: 21 }
                }
            }
        }
    }
}
