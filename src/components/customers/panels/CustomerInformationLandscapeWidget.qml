import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Customers
import DodoRAV.Components.Forms

// The cards with the customer's particulars and credit, on as many lines as its width needs.
Flow {
    id: root

    required property SaleCustomer customer
    // Off, the VAT card stays empty and there is none for the commercial registration.
    property bool showsTaxIds: true

    CustomerDetailsComponent {
        iconName: "person"
        title: Strings.valueOf("customer_name")
        subTitle: root.customer.name
    }

    CustomerDetailsComponent {
        iconName: "tag"
        title: Strings.valueOf("customer_number")
        subTitle: root.customer.number
    }

    CustomerDetailsComponent {
        iconName: "group"
        title: Strings.valueOf("customerGroup")
        subTitle: root.customer.group
    }

    CustomerDetailsComponent {
        iconName: "phone"
        title: Strings.valueOf("phone_number")
        subTitle: root.customer.phone
    }

    CustomerDetailsComponent {
        title: Strings.valueOf("available_credit")

        CurrencyWidget {
            objectName: "availableCredit"
            amount: root.customer.availableCredit
            currencyId: root.customer.currencyId
            currencyTitle: root.customer.currencyTitle
            size: 12
            bold: false
        }
    }

    CustomerDetailsComponent {
        title: Strings.valueOf("credit_limit")

        CurrencyWidget {
            objectName: "creditLimit"
            amount: root.customer.creditLimit
            currencyId: root.customer.currencyId
            currencyTitle: root.customer.currencyTitle
            size: 12
            bold: false
        }
    }

    CustomerDetailsComponent {
        visible: root.customer.isZatcaEnabled
        title: Strings.valueOf("vat_number")
        subTitle: root.showsTaxIds ? root.customer.vatNumber : ""
    }

    CustomerDetailsComponent {
        visible: root.customer.isZatcaEnabled && root.showsTaxIds && subTitle !== ""
        title: root.customer.buyerIdName
        subTitle: root.customer.buyerId
    }
}
