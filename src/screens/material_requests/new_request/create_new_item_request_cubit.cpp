/*
 * Gathers a warehouse, a date and the cart's lines, and sends them to the server as one new
 * material request. create() either shows the first thing that is missing or starts
 * createMaterialRequest(), which sends, reports and then clears the form. m_isCreating is up for
 * that whole coroutine, and holds back leaving, a second submission and the adding of items. The
 * lines lie in the session's cart, so the cart is emptied on loading and after success.
 */
#include "screens/material_requests/new_request/create_new_item_request_cubit.h"

#include "components/forms/material_requests/material_request_info.h"
#include "core/dates.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/text.h"
#include "domain/events/bus_events.h"
#include "kit/pickers/date_time_wheels.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

constexpr int scheduleDays = 30;

// The server takes whole numbers, whatever the unit.
ValidationError checkWholeNumber(const CartLinePtr &, double quantity)
{
    // Tested first, since 3000000000 equals its own floor and would pass the check below.
    if (quantity > std::numeric_limits<int>::max())
        return valueOf("enter_valid_quantity");
    // 2.0 equals its floor and passes, while 2.5 floors to 2 and is refused.
    return quantity == std::floor(quantity) ? ValidationError() : valueOf("qty_error");
}

MaterialRequestInputItem toInputItem(const CartLinePtr &line)
{
    // Rounds to the nearest whole number, so 2.9999999 gives 3 where a plain cast would give 2.
    return {.itemCode = line->id, .qty = std::llround(line->enteredQuantity)};
}

} // namespace

CreateNewItemRequestCubit::CreateNewItemRequestCubit(MaterialRequestContext context)
    : m_context(std::move(context)),
      m_lines(this, m_context, TransactionType::MaterialRequest,
              [this](SearchItemResult result) { return addItemToCart(std::move(result)); })
{
    m_lines.service().setQuantityRule(checkWholeNumber);
    m_lines.table()->configure(m_lines.editingOptions());
}

void CreateNewItemRequestCubit::load()
{
    // Lines left in the session's cart from before would otherwise join this request.
    m_lines.clear();
    m_warehouse.load();
}

void CreateNewItemRequestCubit::goBack()
{
    if (!isCreating())
        close();
}

void CreateNewItemRequestCubit::create()
{
    if (isCreating())
        return;
    if (const auto error = validateCreateMaterialRequest())
        m_context.session->prompts().showToast(*error);
    else
        start(createMaterialRequest());
}

Task<> CreateNewItemRequestCubit::pickDate()
{
    const QDateTime now = m_context.session->clock().now();
    // Nothing before now can be picked: on 1 March the range runs to 31 March.
    const auto date = co_await showDateTimePicker(
        m_context.session->navigator(), {.initial = now, .minimum = now, .maximum = now.addDays(scheduleDays)});
    // Dismissing the picker gives no date, and the earlier choice stays.
    if (date)
        m_selectedDate = DateTimeHelper::asDate(*date);
}

Task<bool> CreateNewItemRequestCubit::addItemToCart(SearchItemResult result)
{
    // A line added during submission would be missing from the request already built, and be lost
    // in the clearing afterwards. After closing, it would land in a cart that has just been
    // emptied.
    if (isCreating() || isClosed())
        co_return false;
    co_return co_await m_lines.add(result.item);
}

ValidationError CreateNewItemRequestCubit::validateCreateMaterialRequest() const
{
    if (m_warehouse.selected().isEmpty())
        return valueOf("select_warehouse_validation_error");
    if (m_selectedDate->isEmpty())
        return valueOf("select_date_validation_error");
    if (m_lines.cart().isEmpty())
        return valueOf("cart_is_empty");
    return std::nullopt;
}

Task<> CreateNewItemRequestCubit::createMaterialRequest()
{
    const LoaderScope creating(m_isCreating);
    POSSession &session = *m_context.session;
    // Built before the first wait, so the toast at the end names the warehouse that was really
    // sent.
    const CreateMaterialRequestInputModel request{.posProfileId = session.sessionProfileId(),
                                                  .defaultSourceWarehouse = m_warehouse.selected(),
                                                  .items = mapL(m_lines.cart().lines(), toInputItem),
                                                  .scheduleDate = m_selectedDate};
    const auto reply = co_await callPlainly(m_context.client().createMaterialRequest(request));
    // A successful reply without a material request counts as a failure too, with the general
    // error text.
    if (!reply || !reply->data.materialRequest)
        co_return m_context.showFailure(reply ? ApiFailure{.message = valueOf("error")} : reply.error());

    co_await showMaterialRequestInfoDialog(session.navigator(), session.prompts(), m_context.devices.clipboard,
                                           *reply->data.materialRequest);
    session.prompts().showToast(valueOf("create_material_request_successfully") + valueOf("to") + ' '
                                + isolated(request.defaultSourceWarehouse));
    // Closing has already emptied the cart, and what lies in it by now may belong to another
    // screen.
    if (!isClosed())
        clearCurrentMaterialRequest();
    session.events().fire(CreateNewMaterialRequestEvent{});
}

void CreateNewItemRequestCubit::clearCurrentMaterialRequest()
{
    m_warehouse.clear();
    m_selectedDate = QString();
    m_lines.clear();
}
