import QtQuick
import Quorvel

// The loudspeaker's recent lines. The code sets the plate's height to its lines, up to the height given here.
DesignArea {
    Mask {}
    DialogFrame {
        width: 820
        height: 560
        caption: "speak_record_title"

        Surface {
            x: 30
            y: 56
            width: 760
            height: parent.height - 84
            look: "well"

            Scroller { objectName: "lvRecord"; x: 10; y: 10; width: 740; height: parent.height - 20; spacing: 4 }
        }
    }
}
