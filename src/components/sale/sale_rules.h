// Which actions a sale screen shows, and which of them may run now.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class SaleContext;
class SaleValidation;

// A `can` is the guard that its action itself obeys, so a button and its shortcut cannot disagree.
class SaleRules : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isSales READ isSales CONSTANT)
    Q_PROPERTY(bool isCashier READ isCashier CONSTANT)
    Q_PROPERTY(bool isSalesUser READ isSalesUser CONSTANT)
    Q_PROPERTY(bool makesOrders READ makesOrders CONSTANT)
    Q_PROPERTY(bool takesPayments READ takesPayments CONSTANT)
    Q_PROPERTY(bool showLossOfSales READ showLossOfSales CONSTANT)
    Q_PROPERTY(bool showQuotation READ showQuotation NOTIFY changed)
    Q_PROPERTY(bool showCheckout READ showCheckout NOTIFY changed)
    Q_PROPERTY(bool showSendToCashier READ showSendToCashier NOTIFY changed)
    Q_PROPERTY(bool showCreditFacility READ showCreditFacility NOTIFY changed)
    Q_PROPERTY(bool showOnlineSwitch READ showOnlineSwitch NOTIFY changed)
    Q_PROPERTY(bool allowCoupons READ allowCoupons NOTIFY changed)
    Q_PROPERTY(bool allowPickingLocation READ allowPickingLocation NOTIFY changed)
    Q_PROPERTY(bool allowDiscount READ allowDiscount NOTIFY changed)

    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY changed)
    Q_PROPERTY(bool canAddItems READ canAddItems NOTIFY changed)
    Q_PROPERTY(bool canEditLines READ canEditLines NOTIFY changed)
    Q_PROPERTY(bool canAddDiscount READ canAddDiscount NOTIFY changed)
    Q_PROPERTY(bool canShowOffers READ canShowOffers NOTIFY changed)
    Q_PROPERTY(bool canConvertToLossOfSales READ canConvertToLossOfSales NOTIFY changed)
    Q_PROPERTY(bool canValidate READ canValidate NOTIFY changed)
    Q_PROPERTY(bool canCheckout READ canCheckout NOTIFY changed)
    Q_PROPERTY(bool canCancelCheckout READ canCancelCheckout NOTIFY changed)
    Q_PROPERTY(bool canEnterPayments READ canEnterPayments NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY changed)
    Q_PROPERTY(bool canSendToCashier READ canSendToCashier NOTIFY changed)
    Q_PROPERTY(bool canSubmitCreditFacility READ canSubmitCreditFacility NOTIFY changed)
    Q_PROPERTY(bool canLoadDocument READ canLoadDocument NOTIFY changed)
    Q_PROPERTY(bool canHold READ canHold NOTIFY changed)
    Q_PROPERTY(bool canShowHeld READ canShowHeld NOTIFY changed)
    Q_PROPERTY(bool canClear READ canClear NOTIFY changed)
    Q_PROPERTY(bool canToggleOnlineMode READ canToggleOnlineMode NOTIFY changed)
    Q_PROPERTY(bool canReload READ canLeave NOTIFY changed)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY changed)

public:
    SaleRules(Controller *parent, const SaleContext &context, const SaleValidation &validation);

    // Neither a return nor a quotation.
    bool isSales() const;
    bool isSimplePOS() const;
    bool isCashier() const;
    bool isSalesUser() const;
    bool isCashierAndSales() const;
    bool makesOrders() const { return isSalesUser() || isCashierAndSales(); }
    bool takesPayments() const { return !isSalesUser(); }

    bool showPOSItem() const { return isSalesUser() || isSimplePOS(); }
    bool showLossOfSales() const { return isSales() && !isCashier(); }
    bool showQuotation() const;
    bool showApprovalDiscount() const;
    bool showOverDueTransactions() const;
    bool showCheckout() const { return takesPayments() && !showCreditFacility(); }
    bool showSendToCashier() const { return isSalesUser() && !showCreditFacility(); }
    bool showCreditFacility() const;
    bool showOnlineSwitch() const;
    bool allowCoupons() const;
    bool allowPickingLocation() const;
    bool allowDiscount() const;
    // The checkout button first makes an order of the sale.
    bool checkoutCreatesOrder() const;

    // A loaded order, an approved invoice, or one of these resumed after holding.
    bool isReadOnly() const;
    // Also while the server validates, so that no scan is lost.
    bool canAddItems() const;
    bool canEditLines() const;
    bool canChangeCustomer() const;
    bool canAddDiscount() const;
    bool canShowOffers() const;
    bool canConvertToLossOfSales() const;

    bool canValidate() const;
    bool canCheckout() const;
    bool canCancelCheckout() const;
    bool canEnterPayments() const;
    bool canCreate() const;
    bool canSubmit() const;
    bool canPrint() const;
    bool canSendToCashier() const;
    bool canSubmitCreditFacility() const;
    // An order, an approved invoice or a quotation may take the place of the sale, which is cleared unasked. So not
    // while a stored sale waits to be sent again.
    bool canLoadDocument() const;

    bool canHold() const;
    bool canShowHeld() const;
    bool canClear() const;
    bool canToggleOnlineMode() const { return canClear() && showOnlineSwitch(); }
    // Also for reloading, and for whatever leads to another screen.
    bool canLeave() const;

private:
    bool isSettled() const;
    bool isComplete() const;
    bool isPriced() const;

    const SaleContext &m_context;
    const SaleValidation &m_validation;
};
