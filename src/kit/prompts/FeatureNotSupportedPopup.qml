import QtQuick
import DodoRAV.Kit

// Says that this client does not have a feature.
AppPopup {
    required property Controller controller

    message: Strings.valueOf("feature_not_supported")
}
