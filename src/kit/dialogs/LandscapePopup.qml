import QtQuick
import DodoRAV.Kit

// A centred panel in every window: half its width and three quarters of its height unless given a size.
AdaptiveDialog {
    isSheet: false
}
