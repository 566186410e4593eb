import QtQuick
import DodoRAV.Kit

// The taller centred panel, with a title.
LandscapePopup {
    dialogHeight: 0.8 * height
}
