pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Listing
import DodoRAV.Screens.Listing

// The customers, each as a card that opens the statement of account.
AppDirectionalScaffold {
    id: root

    required property CustomerStatementController controller

    backgroundColor: Theme.pageGrey
    Keys.onDownPressed: listing.takeFocus()

    appBar: CustomAppBar {
        title: Strings.valueOf("customer_statement_of_accounts")
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: !root.controller.isLoaded && root.controller.error === ""
    }

    DefaultErrorWidget {
        anchors.fill: parent
        visible: text !== ""
        text: root.controller.error
        onRetryClicked: root.controller.retry()
    }

    ListingWidget {
        id: listing

        anchors.fill: parent
        visible: root.controller.isLoaded
        controller: root.controller.listing
        emptyText: Strings.valueOf("no_statement_of_accounts")
        hasNarrowSearch: root.isLandscape
        rowSpacing: 16
        keyTarget: root

        delegate: ListingItemCard {
            onClicked: root.controller.openStatement(index)
            onLinksClicked: root.controller.showLinks(index)
        }
    }
}
