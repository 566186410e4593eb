// The search of the posted invoices, from which one is viewed, printed or returned.
#pragma once

#include "components/orders/lists/invoice_list.h"
#include "screens/returns/search/invoice_criteria.h"

class FeatureGate;

// Holds no search state besides the list. A property that depends on the filter needs the changed
// signal, which apply emits, so new code should set the filter through apply.
class POSInvoiceListController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(InvoiceList *invoices READ invoices CONSTANT)
    Q_PROPERTY(QStringList criteria READ criteria NOTIFY changed)
    Q_PROPERTY(bool hasNonDefaultSort READ hasNonDefaultSort NOTIFY changed)
    Q_PROPERTY(bool hasFilters READ hasFilters NOTIFY changed)

public:
    POSInvoiceListController(std::shared_ptr<POSSession> session, FeatureGate &gate);

    void load() override { m_invoices.refresh(); }

    // Points to a member, so it is valid only as long as this controller.
    InvoiceList *invoices() { return &m_invoices; }
    QStringList criteria() const;
    bool hasNonDefaultSort() const { return hasCriterion(CriterionType::Sort); }
    bool hasFilters() const { return hasCriterion(CriterionType::Filter); }

    Q_INVOKABLE void openSort() { start(askForSort()); }
    Q_INVOKABLE void openFilters() { start(askForFilters()); }
    // Opens whichever of the two that criterion came from.
    Q_INVOKABLE void editCriterion(int index);
    Q_INVOKABLE void openDrawer();
    Q_INVOKABLE void closeShift();

private:
    bool hasCriterion(CriterionType type) const;
    void apply(InvoiceSearchFilter filter);
    Task<> askForSort();
    Task<> askForFilters();

    // Must stay above m_invoices: members are built in the order of their declaration, and the
    // list is given this session.
    std::shared_ptr<POSSession> m_session;
    // Only a reference, so the gate has to outlive the controller.
    FeatureGate &m_gate;
    InvoiceList m_invoices;
};
