import QtQuick
import Quorvel

// The reference of a dialog's opening: a frame over the mask, with nothing in it.
DesignArea {
    Mask {}
    DialogFrame { width: 900; height: 560 }
}
