import QtQuick
import Quorvel

// The reference of a list's opening: a frame of the lists' size whose rows show nothing.
DesignArea {
    Mask {}
    DialogFrame {
        width: 900
        height: 560

        Scroller { objectName: "list"; x: 40; y: 66; width: 820; height: 454 }
        Template {
            objectName: "cell"

            Item { width: 820; height: 60 }
        }
    }
}
