/*
 * Runs the loss-of-sales form, which gathers lines, a reason, a customer and a description and
 * sends them to the server as one record. Lines come from the constructor and from the item
 * search, whose picks go to addItem(). The submit button's controller runs submit(), and while it
 * is loading the lines cannot be edited and goBack() does nothing. The reasons have to be loaded
 * by getLossOfSaleReasons() before one can be selected, and without one nothing is sent.
 */
#include "components/stock/loss_of_sales/loss_of_sale_cubit.h"

#include "components/customers/selection/customer_dialogs.h"
#include "core/localizations.h"
#include "core/logging.h"
#include "core/money.h"
#include "core/text.h"
#include "server/items/loss_of_sale.h"
#include "services/connection/failure_text.h"
#include "services/customers/customer_service.h"
#include "services/items/item_pictures.h"
#include "services/session/pos_session.h"

namespace {

const auto logger = makeLogger("Loss Of Sales Cubit");

} // namespace

// The initialisers read m_session rather than the parameter, which is empty once it has been moved
// from.
LossOfSaleCubit::LossOfSaleCubit(std::shared_ptr<POSSession> session, std::vector<LossOfSaleLine> lines,
                                 bool isTransactionConversion)
    : m_session(std::move(session)),
      m_isTransactionConversion(isTransactionConversion),
      m_customer(this, *m_session->currentTransaction()->customer),
      m_itemSearch(this, m_session, [this](const POSItem &item) { addItem(item); }),
      m_lines(this, lineRoles()),
      m_pictures(this, std::bind_front(downloadItemPicture, std::cref(*m_session))),
      m_submitButton(this, m_session->clock(), [this] { return submit(); })
{
    m_lines.reset(std::move(lines));
    // isSubmitting() is derived from the button's state, so the button's changes have to be
    // announced as this controller's own.
    connect(&m_submitButton, &Controller::changed, this, &Controller::changed);
    connect(this, &Controller::closed, this, [] { logger.info("Loss Of Sales cubit Closed"); });
}

void LossOfSaleCubit::goBack()
{
    if (!isSubmitting())
        close();
}

QString LossOfSaleCubit::title() const
{
    return m_isTransactionConversion ? valueOf("convert_to_loss_of_sales") : valueOf("add_loss_of_sales");
}

QStringList LossOfSaleCubit::reasons() const
{
    QStringList titles;
    for (const TitledItem &reason : *m_reasons)
        titles << reason.title;
    return titles;
}

QString LossOfSaleCubit::customerName() const
{
    return m_customer->has_value() ? m_customer->value().title : QString();
}

// Nothing is stored: the rows are summed on each call, 2 at 12.50 and 1 at 5 giving 30. That is
// why the methods that alter the rows emit changed().
QString LossOfSaleCubit::totalAmount() const
{
    double total = 0;
    for (const LossOfSaleLine &line : m_lines.rows())
        total += line.quantity * line.rate;
    return withCurrency(total);
}

bool LossOfSaleCubit::isSubmitting() const
{
    return m_submitButton.state() == RoundedLoadingButtonController::ButtonState::Loading;
}

void LossOfSaleCubit::selectReason(int index)
{
    // An index outside the list keeps the earlier choice, and the text below is still set back to
    // it. If nothing has been chosen yet, the text stays as it is.
    if (index >= 0 && index < int(m_reasons->size()))
        m_selectedReason = m_reasons->at(index);
    // The field must not name another reason than the one that will be sent.
    if (m_selectedReason->has_value())
        m_reasonText = m_selectedReason->value().title;
}

void LossOfSaleCubit::clearReason()
{
    m_selectedReason = std::nullopt;
    m_reasonText = QString();
}

void LossOfSaleCubit::addItem(const POSItem &item)
{
    if (isSubmitting())
        return;
    const auto added = LossOfSaleLine::fromItem(item);
    // The same item at another rate or in another unit gets a row of its own. A match in all three
    // is refused, without raising the quantity of the row that is there.
    const auto isSame = [&](const LossOfSaleLine &line) {
        return line.item.id == item.id && line.rate == added.rate && line.uom == added.uom;
    };
    if (m_lines.indexWhere(isSame) >= 0)
        return m_session->prompts().showToast(valueOf("item_already_added"));
    m_lines.append(added);
    emit changed();
}

void LossOfSaleCubit::removeItem(int row)
{
    if (isSubmitting())
        return;
    m_lines.removeAt(row);
    emit changed();
}

void LossOfSaleCubit::changeQuantity(int row, double change)
{
    if (isSubmitting() || !m_lines.hasRow(row))
        return;
    LossOfSaleLine line = m_lines.at(row);
    line.quantity += change;
    // A change that would leave nothing is ignored, and as it was made on a copy the row keeps its
    // quantity: 1 less 1 stays 1. Taking a row out is left to removeItem().
    if (line.quantity <= 0)
        return;
    m_lines.replace(row, std::move(line));
    emit changed();
}

Task<> LossOfSaleCubit::getLossOfSaleReasons()
{
    const LoaderScope busy(m_isLoading);
    const auto reply = co_await m_session->api().callApi(m_session->client().getLostOfSalesReasons());
    // A failure leaves the reasons as they were and gives its text to m_reasonsError.
    if (reply)
        m_reasons = reply->data.reasons;
    else
        m_reasonsError = failureText(reply.error());
}

Task<> LossOfSaleCubit::askForCustomer()
{
    // Lives in the coroutine, and so for as long as the dialog that uses it is awaited.
    const CustomerService service(m_session, TransactionType::Sales);
    // A dialog that ends without a choice leaves the present customer in place.
    if (auto customer = co_await showSearchDialog(service, *m_customer))
        m_customer = std::move(customer);
}

// Gives true only when the server has taken the record. On a failure the form is not accepted, and
// what was entered stays for another attempt.
Task<bool> LossOfSaleCubit::submit()
{
    if (!m_selectedReason->has_value())
        co_return false;
    Prompts &prompts = m_session->prompts();
    LossOfSaleIn loss{.reason = m_selectedReason->value().id, .description = m_description->trimmed()};
    for (const LossOfSaleLine &line : m_lines.rows())
        loss.items.push_back({.item = line.item.id, .qty = line.quantity, .rate = line.rate});
    if (m_customer->has_value())
        loss.customer = m_customer->value().id;
    // Either lines or a description will do. The description was trimmed above, so one of nothing
    // but spaces counts as empty.
    if (loss.items.empty() && loss.description.isEmpty()) {
        prompts.showToast(valueOf("enter_loss_of_sale_description"));
        co_return false;
    }

    // Clears the failure of an earlier attempt, which would otherwise stand beside the new one's
    // progress.
    m_submitError = QString();
    const auto reply = co_await m_session->api().callApi(m_session->client().createLossOfSale(loss));
    if (!reply) {
        m_submitError = failureText(reply.error());
        prompts.showToast(m_submitError);
        co_return false;
    }
    prompts.showToast(valueOf("loss_of_sale_submitted"));
    accept();
    co_return true;
}

// Called from the constructor's initialiser list, so it reads no member itself; the lambdas do
// that later, when a row is read. The role canDecreaseQuantity is stricter than changeQuantity():
// at a quantity of 1 it is false, while 1.5 may still go down by 1 to 0.5.
std::vector<Role<LossOfSaleLine>> LossOfSaleCubit::lineRoles() const
{
    using Line = const LossOfSaleLine &;
    return {
        {"itemId", [](Line line) { return line.item.id; }},
        {"title", [](Line line) { return line.item.title; }},
        {"imageUrl", [](Line line) { return line.item.imageUrl; }},
        {"price",
         [this](Line line) { return QString(valueOf("item_price") + ": " + isolated(withCurrency(line.rate))); }},
        {"quantity", [](Line line) { return QString(valueOf("qty") + ": " + isolated(asFixed(line.quantity))); }},
        {"canDecreaseQuantity", [](Line line) { return line.quantity > 1; }},
        {"total", [this](Line line) { return withCurrency(line.quantity * line.rate); }},
    };
}

QString LossOfSaleCubit::withCurrency(double amount) const
{
    return asAmount(amount, m_session->profileData().currency.id);
}
