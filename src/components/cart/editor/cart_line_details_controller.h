// The editor of the cart service's selected line. It works on a copy, which becomes the line only when Save has passed
// every check.
#pragma once

#include "components/cart/editor/line_facts.h"
#include "components/cart/editor/price_entry.h"
#include "components/cart/editor/quantity_entry.h"
#include "components/cart/editor/tracking_entry.h"
#include "core/task_lock.h"
#include "domain/cart/cart_line.h"
#include "domain/transactions/transaction_type.h"
#include "kit/pictures/remote_pictures.h"

class CartService;
class Clipboard;
class POSSession;
struct UnitCounts;

// The lines of a return invoice have their own bounds, and are not checked against the stock.
struct ReturnInvoiceEditing
{
    std::function<double(const CartLine &line)> maxQuantity;
    // Makes the copy the line. Its quantity may be 0.
    std::function<void(CartLinePtr line, CartLine edited)> save;
};

struct LineEditorOptions
{
    TransactionType transactionType = TransactionType::Sales;
    // Opens the alternatives of a sale's line. Without it there is no such button. From the sheet they lead to no
    // details, as the sheet has made way for them.
    std::function<void(CartLinePtr line, bool isFromSheet)> onReplace;
    std::optional<ReturnInvoiceEditing> returnInvoice;
};

// One of these is a member of the screen's controller, and serves both the side panel and the sheet.
class CartLineDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasLine READ hasLine NOTIFY changed)
    Q_PROPERTY(LineFacts facts READ facts NOTIFY changed)
    Q_PROPERTY(QuantityEntry *quantity READ quantity CONSTANT)
    Q_PROPERTY(PriceEntry *price READ price CONSTANT)
    Q_PROPERTY(TrackingEntry *tracking READ tracking CONSTANT)
    Q_PROPERTY(RemotePictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QStringList units READ units NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(bool isSale READ isSale NOTIFY changed)
    Q_PROPERTY(bool hasUnitPicker READ hasUnitPicker NOTIFY changed)
    Q_PROPERTY(bool canPickUnit READ canPickUnit NOTIFY changed)
    Q_PROPERTY(bool canEditRate READ canEditRate NOTIFY changed)
    Q_PROPERTY(bool canEditDiscount READ canEditDiscount NOTIFY changed)
    Q_PROPERTY(bool canReplace READ canReplace NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    CartLineDetailsController(QObject *parent, std::shared_ptr<CartService> cartService, Clipboard &clipboard,
                              LineEditorOptions options);

    // Selects the line; in portrait a CartLineSheetOpener then opens the sheet.
    void edit(CartLinePtr line);

    bool hasLine() const { return m_line != nullptr; }
    LineFacts facts() const;
    QuantityEntry *quantity() { return &m_quantity; }
    PriceEntry *price() { return &m_price; }
    TrackingEntry *tracking() { return &m_tracking; }
    RemotePictures *pictures() { return &m_pictures; }
    QString unit() const { return m_copy.selectedUOM; }
    QStringList units() const;

    bool isOnline() const;
    bool isSale() const { return m_options.transactionType == TransactionType::Sales; }
    bool hasUnitPicker() const { return isSale() && isOnline(); }
    bool canPickUnit() const { return hasUnitPicker() && !m_copy.isSerialRequired; }
    bool canEditRate() const;
    bool canEditDiscount() const;
    bool canReplace() const { return isSale() && m_options.onReplace; }
    bool canSave() const { return hasLine() && m_isEdited && !m_isSaving; }

    Q_INVOKABLE void showSheet();
    Q_INVOKABLE void pickUnit(const QString &unit);
    Q_INVOKABLE void showLineUnits();
    Q_INVOKABLE void copy(const QString &text);
    Q_INVOKABLE void replace();
    Q_INVOKABLE void save();
    // Also removes a line that still waits for its batch or serial.
    Q_INVOKABLE void cancel();

signals:
    void editingRequested();

private:
    POSSession &session() const;

    void showSelectedLine();
    Task<> loadChoices(LatestRequest::Ticket editing);
    Task<> updateRate(LatestRequest::Ticket editing);
    Task<bool> takeUnitCounts(UnitCounts counted, LatestRequest::Ticket editing);
    Task<> onSave(LatestRequest::Ticket editing);
    // The copy with the price and the tracking that are entered.
    CartLine editedLine() const;
    void warningPopup(const QString &message);

    std::shared_ptr<CartService> m_cartService;
    Clipboard &m_clipboard;
    LineEditorOptions m_options;

    CartLinePtr m_line;
    // The line as it was when the editing began or when the editor last wrote into it, and what it is to become
    // apart from what the entries hold.
    CartLine m_original;
    CartLine m_copy;
    // The editor's own change of the line does not begin the editing anew.
    bool m_isWritingLine = false;
    // Superseded whenever the editing begins anew.
    LatestRequest m_editings;
    LatestRequest::Ticket m_editing = m_editings.begin();
    // Look-ups and saving take turns, so that a Save never overtakes the price of what was just picked.
    TaskLock m_turns;

    QuantityEntry m_quantity{this};
    PriceEntry m_price{this};
    TrackingEntry m_tracking{this};
    RemotePictures m_pictures;
    QPointer<Controller> m_sheet;
    Observed<bool> m_isEdited{this};
    Observed<bool> m_isSaving{this};
};
