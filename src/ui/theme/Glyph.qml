import QtQuick
import Quorvel

// One emoji, as a picture.
Picture {
    property string glyph
    property real size: 48

    name: glyph ? "glyph/" + glyph : ""
    width: size
    height: size
}
