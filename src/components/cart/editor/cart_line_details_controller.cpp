/*
 * Edits the selected cart line in a working copy and writes it back on save. The quantity, price
 * and tracking entries hold what is typed, and editedLine() joins the latter two with the copy.
 * Each newly shown line takes a ticket; the tasks that load choices, reprice, count units or save
 * take turns, and compare their ticket after waiting so that they do not touch another line.
 */
#include "components/cart/editor/cart_line_details_controller.h"

#include "components/cart/editor/line_editor_dialogs.h"
#include "components/cart/editor/line_uoms_controller.h"
#include "core/localizations.h"
#include "core/money.h"
#include "kit/prompts/url_helper.h"
#include "services/cart/cart_service.h"
#include "services/items/item_pictures.h"
#include "services/session/pos_session.h"
#include "storage/items/item_repository.h"

#include <QScopedValueRollback>

namespace {

// The price of one default unit, where the batch has none of its own.
double basePriceOf(const CartLine &line)
{
    // The worked-back or original price comes first, then the price list's, then 0.
    return line.originPrice.value_or(line.priceListRate.value_or(0));
}

// A box that came from the server lists the price of the box, and an item without a price lists none.
void workBackBasePrice(CartLine &line)
{
    // A box of 12 with both rate and list price at 24 gets an origin price of 2, from which
    // updateRate can price any unit. With a factor of 1 an equal price is already that of one unit
    // and stays.
    const double factor = line.conversionFactorOf(line.selectedUOM).value_or(1);
    if (line.rate > 0 && (basePriceOf(line) == 0 || (basePriceOf(line) == line.rate && factor != 1)))
        line.originPrice = line.rate / factor;
}

ValidationError checkMaximumDiscount(const CartLine &line)
{
    // A most of 0 or less means that the line has no limit. Noise is taken off both sides, so a
    // discount exactly at the limit passes.
    const double most = withoutNoise(line.maxAllowedDiscountValue(line.rate));
    if (most <= 0 || withoutNoise(line.enteredDiscountValue) <= most)
        return std::nullopt;
    return valueOfFormat("exceeded_max_discount_percent",
                         {QString::number(static_cast<int>(line.maxAllowedDiscountPercent))});
}

} // namespace

// session() reads m_cartService, so that member must be declared before m_pictures, whose
// initializer calls it.
CartLineDetailsController::CartLineDetailsController(QObject *parent, std::shared_ptr<CartService> cartService,
                                                     Clipboard &clipboard, LineEditorOptions options)
    : Controller(parent),
      m_cartService(std::move(cartService)),
      m_clipboard(clipboard),
      m_options(std::move(options)),
      m_pictures(this, std::bind_front(downloadItemPicture, std::cref(session())))
{
    connect(m_cartService.get(), &CartService::selectedLineChanged, this, &CartLineDetailsController::showSelectedLine);
    connect(m_cartService.get(), &CartService::cartInformationRequested, this,
            &CartLineDetailsController::editingRequested);
    // Reloads the editor when something else has changed the shown line, and drops what was typed.
    // Changes that leave the line equal to m_original, and this controller's own writes, keep the
    // typing.
    connect(&session(), &POSSession::transactionChanged, this, [this] {
        if (!m_isWritingLine && m_line && *m_line != m_original)
            showSelectedLine();
    });

    const auto markEdited = [this] { m_isEdited = true; };
    connect(&m_quantity, &QuantityEntry::edited, this, markEdited);
    connect(&m_price, &PriceEntry::edited, this, markEdited);
    connect(&m_tracking, &TrackingEntry::edited, this, markEdited);
    // A batch may carry its own price, so choosing another reprices the line.
    connect(&m_tracking, &TrackingEntry::batchChanged, this, [this] { start(updateRate(m_editing)); });
    connect(&m_tracking, &TrackingEntry::earlierBatchSkipped, this,
            [this](const QString &date) { warningPopup(valueOfFormat("expiry_date_notifier", {m_copy.title, date})); });
}

void CartLineDetailsController::edit(CartLinePtr line)
{
    m_cartService->selectLine(std::move(line));
    emit editingRequested();
}

// Drawn from the line as last read from the cart, not from the unsaved copy.
LineFacts CartLineDetailsController::facts() const
{
    return LineFacts::of(m_original, session().profileData());
}

QStringList CartLineDetailsController::units() const
{
    QStringList names;
    for (const ItemUnitOfMeasurement &unit : m_copy.uoms)
        names.append(unit.unitOfMeasurement);
    return names;
}

bool CartLineDetailsController::isOnline() const
{
    return session().currentTransaction()->isOnline;
}

bool CartLineDetailsController::canEditRate() const
{
    const POSProfileData &profile = session().profileData();
    if (m_options.returnInvoice)
        return profile.allowItemRateEditOnReturnInvoice.value_or(false);
    if (m_options.transactionType == TransactionType::Returns)
        return profile.allowItemRateEditOnReturnItem;
    return isSale() && profile.allowItemRateEditOnSales;
}

bool CartLineDetailsController::canEditDiscount() const
{
    return (isSale() || m_options.transactionType == TransactionType::Quotation)
           && session().profileData().allowUserToEditDiscount;
}

// At most one sheet is open at a time; a second call while it is open does nothing.
void CartLineDetailsController::showSheet()
{
    if (!hasLine() || (m_sheet && !m_sheet->isClosed()))
        return;
    const auto sheet = makeController<CartLineSheetController>(*this);
    m_sheet = sheet.get();
    start(session().navigator().showDialog({"PortraitCartLineDetailsWidget", sheet}));
}

// Ignores a unit without a conversion factor and the one already chosen. The quantity starts again
// at 1, since a count of boxes means nothing in pieces.
void CartLineDetailsController::pickUnit(const QString &unit)
{
    if (!canPickUnit() || !m_copy.conversionFactorOf(unit) || unit == m_copy.selectedUOM)
        return;
    m_copy.selectedUOM = unit;
    m_quantity.show(1);
    m_isEdited = true;
    emit changed();
    start(updateRate(m_editing));
}

void CartLineDetailsController::showLineUnits()
{
    if (!canPickUnit())
        return;
    // The ticket is that of the line for which the counter opens, so counts finished after another
    // line is shown can be told apart.
    const auto counter = makeController<LineUOMsController>(m_copy, [this, editing = m_editing](UnitCounts counted) {
        return takeUnitCounts(std::move(counted), editing);
    });
    start(session().navigator().showDialog({"LineUOMsLandscapeWidget", counter}));
}

void CartLineDetailsController::copy(const QString &text)
{
    copyToClipboard(m_clipboard, session().prompts(), text);
}

void CartLineDetailsController::replace()
{
    // Kept locally because deselecting below can clear m_line through showSelectedLine.
    const CartLinePtr line = m_line;
    if (!line || !canReplace())
        return;
    const bool isFromSheet = m_sheet && !m_sheet->isClosed();
    if (isFromSheet)
        m_cartService->selectLine(nullptr);
    m_options.onReplace(line, isFromSheet);
}

void CartLineDetailsController::save()
{
    if (canSave())
        start(onSave(m_editing));
}

void CartLineDetailsController::cancel()
{
    // A new line still without its required batch or serial is taken out of the cart again, not
    // left incomplete. A return invoice's lines are exempt.
    if (m_line && m_line->isNew && lacksTracking(*m_line) && !m_options.returnInvoice)
        m_cartService->removeLine(m_line);
    m_cartService->selectLine(nullptr);
}

POSSession &CartLineDetailsController::session() const
{
    return *m_cartService->session();
}

// Starts a fresh edit of whichever line the service has selected, or of none.
void CartLineDetailsController::showSelectedLine()
{
    // Taken before anything else, so tasks still running for the previous line find themselves
    // superseded.
    m_editing = m_editings.begin();
    m_line = m_cartService->selectedLine();
    m_isEdited = false;
    if (m_line) {
        // m_original stays as the cart had it, to detect outside changes; m_copy takes the edits.
        m_copy = m_original = *m_line;
        // A sale may go down to 0, which removes the line on saving; other transactions start at
        // 1. A line with serials has its quantity locked.
        QuantityBounds bounds{.floor = isSale() ? 0.0 : 1.0, .isLocked = m_copy.isSerialRequired};
        BatchChoice batchChoice = isSale() ? BatchChoice::Always : BatchChoice::WhenMissing;
        if (m_options.returnInvoice) {
            bounds.maximum = m_options.returnInvoice->maxQuantity(m_copy);
            bounds.isLocked |= !m_copy.allowPartialReturn;
            batchChoice = BatchChoice::Never;
        }
        m_quantity.setBounds(bounds);
        m_quantity.show(m_copy.enteredQuantity);
        m_price.show(m_copy);
        m_tracking.show(m_copy, batchChoice);
        start(loadChoices(m_editing));
    }
    emit changed();
}

Task<> CartLineDetailsController::loadChoices(LatestRequest::Ticket editing)
{
    // Copied before the first wait, since m_original may belong to another line afterwards.
    const CartLine line = m_original;
    const auto turn = co_await m_turns.takeTurn();
    auto units = line.uoms;
    std::vector<POSBatch> batches;
    std::vector<POSSerial> serials;
    // The lines of a loaded document come without their units.
    if (units.empty() && isSale())
        units = co_await session().dbController().getPOSItemRepository().getItemUnitOfMeasures(line.id);
    if (line.isBatchRequired)
        batches = co_await m_cartService->tracking().getBatches(line.id, {}, line.serialNumber.value_or(QString()));
    if (line.isSerialRequired)
        serials = co_await m_cartService->tracking().getAvailableSerials(line.id, line.batchCode.value_or(QString()));
    // One check after all the loading is enough, because nothing of the editor is written before
    // it.
    if (editing.isSuperseded())
        co_return;

    m_copy.uoms = std::move(units);
    // Needs the units just set, as the factor comes from them.
    workBackBasePrice(m_copy);
    m_tracking.setChoices(std::move(batches), std::move(serials));
    emit changed();
}

// Prices the chosen unit: the batch's own price if it has one, else the base price, times the
// unit's factor. At 2 a piece, a box of 12 costs 24; a unit without a factor counts as 1.
Task<> CartLineDetailsController::updateRate(LatestRequest::Ticket editing)
{
    const auto turn = co_await m_turns.takeTurn();
    std::optional<ItemPrice> batchPrice;
    if (const QString batch = m_tracking.batch().trimmed(); !batch.isEmpty()) {
        batchPrice = co_await session().dbController().getPOSItemRepository().getItemPrice(
            session().profileData().priceList, m_copy.id, batch);
    }
    if (editing.isSuperseded())
        co_return;
    const double price = batchPrice ? batchPrice->rate : basePriceOf(m_copy);
    m_price.setRate(withoutNoise(price * m_copy.conversionFactorOf(m_copy.selectedUOM).value_or(1)));
}

// Takes the counts from the unit counter into the line. The result is false only when the batch
// fails validation; a line changed meanwhile or a refused write gives true, after a toast.
Task<bool> CartLineDetailsController::takeUnitCounts(UnitCounts counted, LatestRequest::Ticket editing)
{
    // The task is returned to the counter, not started here, so this controller must be held
    // across the waits.
    const auto keepAlive = owningController(this);
    const auto turn = co_await m_turns.takeTurn();
    CartLine edited = editedLine();
    edited.update(counted.total);
    edited.lineUOMsWithQty = std::move(counted.counts);

    ValidationError error;
    // Skipped once superseded, because m_line is then no longer the line that was counted.
    if (edited.isBatchRequired && edited.batchCode && !editing.isSuperseded())
        error = co_await m_cartService->tracking().validateEnteredBatch(m_line, edited);
    if (editing.isSuperseded()) {
        session().prompts().showToast(valueOf("cart_line_changed"));
        co_return true;
    }
    if (error) {
        warningPopup(*error);
        co_return false;
    }

    m_copy = std::move(edited);
    // The counts are the line's at once; the rest of what was typed waits for the save. A total of nothing is left
    // to the save too, where it removes the line.
    if (m_copy.enteredQuantity > 0) {
        // Keeps the transactionChanged handler from reloading the editor during this write, which
        // would lose the typed price and tracking. The flag is reset on each way out of the block.
        const QScopedValueRollback writing(m_isWritingLine, true);
        if (const auto error = m_cartService->putUnitCounts(m_line, counted.total, m_copy.lineUOMsWithQty)) {
            session().prompts().showToast(*error);
            co_return true;
        }
        // Takes over the written line, so the next transactionChanged does not mistake this write
        // for an outside change.
        m_original = *m_line;
    }
    m_quantity.show(m_copy.enteredQuantity);
    m_price.show(m_copy);
    m_isEdited = true;
    emit changed();
    co_return true;
}

Task<> CartLineDetailsController::onSave(LatestRequest::Ticket editing)
{
    const LoaderScope saving(m_isSaving);
    // Waits for a running reprice or count, so the save includes its result.
    const auto turn = co_await m_turns.takeTurn();
    if (editing.isSuperseded())
        co_return;

    CartLine edited = editedLine();
    const Result<double> quantity = m_quantity.quantity();
    // An unusable quantity is reported first; the discount is checked only when there is a
    // quantity.
    if (const auto error = quantity ? checkMaximumDiscount(edited) : quantity.error())
        co_return session().prompts().showToast(*error);
    edited.enteredQuantity = *quantity;

    // Lines of a return invoice are stored through its own save, not the cart service, and the
    // editor then deselects.
    if (m_options.returnInvoice) {
        edited.isNew = false;
        m_options.returnInvoice->save(m_line, std::move(edited));
        co_return m_cartService->selectLine(nullptr);
    }
    // A refused save leaves the typed values in place. Batch and serial trouble opens a popup,
    // other refusals show a toast.
    const auto refusal = co_await m_cartService->saveLine(m_line, std::move(edited));
    if (refusal && refusal->concernsTracking)
        warningPopup(refusal->message);
    else if (refusal)
        session().prompts().showToast(refusal->message);
}

// Leaves the typed quantity out, since it may be invalid; onSave reads and sets it separately.
CartLine CartLineDetailsController::editedLine() const
{
    CartLine edited = m_copy;
    m_price.writeInto(edited);
    m_tracking.writeInto(edited);
    return edited;
}

void CartLineDetailsController::warningPopup(const QString &message)
{
    start(session().navigator().showDialog({"LineWarningPopup", makeController<LineWarningController>(message)}));
}
