import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    ScrollColumn {
        anchors.fill: parent
        padding: 12
        spacing: 12

        POSCardWidget {
            title: Strings.valueOf("details")
            hasWideMargins: true

            POSAmountWidget {
                objectName: "amount"
                label: Strings.valueOf("amount_paid")
                field: root.controller.amount
                currencyId: "SAR"
            }

            POSReadOnlyAmountWidget {
                label: Strings.valueOf("remaining")
                text: "-12.50"
                currencyTitle: "EGP"
            }

            POSFieldWidget {
                objectName: "reference"
                label: Strings.valueOf("invoice_id")
                field: root.controller.reference
            }

            POSSelectorWidget {
                objectName: "project"
                title: Strings.valueOf("payment_method")
                isMandatory: true
                field: root.controller.project
            }

            POSDateSelectorWidget {
                objectName: "date"
                label: Strings.valueOf("due_date")
                field: root.controller.date
            }

            DropdownListWidget {
                objectName: "batch"
                isOutlined: true
                placeholderText: "Batch"
                text: root.controller.text
                onTextEdited: root.controller.text = text
                onSuggestionsRequested: text => suggestions = ["B-1", "B-12", "C-7"].filter(id => id.includes(text))
                onSelected: index => root.controller.text = root.controller.action = suggestions[index]
            }

            POSToggleWidget {
                label: Strings.valueOf("needs_review")
            }

            ClosingShiftListTileWidget {
                title: "Cash"
                amount: -12.5
                currencyTitle: Strings.rtl ? "جنيه" : "EGP"
                isMandatory: true
            }

            RowLayout {
                CustomerListItemPhotoWidget {
                    name: "Sara Ali"
                }

                StatusTextWidget {
                    text: Strings.valueOf("outstanding")
                }

                CurrencyWidget {
                    amount: 1250
                    currencyId: "SAR"
                }
            }
        }

        DefaultErrorWidget {
            text: Strings.valueOf("no_results")
        }
    }
}
