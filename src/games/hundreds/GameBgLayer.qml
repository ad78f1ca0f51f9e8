import QtQuick
import Quorvel

// Dims the table behind a winner's show.
DesignArea {
    Mask { touchable: false }
}
