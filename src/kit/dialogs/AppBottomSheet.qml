import QtQuick
import DodoRAV.Kit

// A sheet from the bottom edge in every window. A tap beside it or a pull on its handle goes back.
AdaptiveDialog {
    isSheet: true
}
