import QtQuick
import DodoRAV.Kit

// Asks whether an order that breaks a rule is to go to a supervisor.
OkCancelPopupWidget {
    barrierDismissible: false
}
