// The lines of a cart as they will stand on its pick slip.
#pragma once

#include "components/stock/stock_dialogs.h"
#include "core/controller.h"
#include "kit/lists/record_list_model.h"

// Presents a cart's lines for reading, with an optional tap and an optional print action. The
// options are taken once, at construction, and their flags do not change afterwards, which is why
// the properties are CONSTANT; only the rows follow the cart.
class PickSlipPreview : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *lines READ lines CONSTANT)
    Q_PROPERTY(bool hasPrintButton READ hasPrintButton CONSTANT)
    Q_PROPERTY(bool isPrintPickSlipEnabled READ isPrintPickSlipEnabled CONSTANT)
    Q_PROPERTY(bool isPickSlipLoading READ isPickSlipLoading CONSTANT)

public:
    // Keeps no copy of the cart but listens to its changes, so later edits show up in the rows.
    PickSlipPreview(POSCart &cart, PickSlipOptions options);

    RecordList *lines() { return &m_lines; }
    // The callback doubles as the switch: an empty function means no button.
    bool hasPrintButton() const { return bool(m_options.onPrintPickSlip); }
    bool isPrintPickSlipEnabled() const { return m_options.isPrintPickSlipEnabled; }
    bool isPickSlipLoading() const { return m_options.isPickSlipLoading; }

    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void printPickSlip();

private:
    PickSlipOptions m_options;
    RecordListModel<CartLinePtr> m_lines;
};
