/*
 * Builds the table actions that edit a cart through its service: steps run as tasks that report a
 * refusal, while removing is a plain call.
 */
#include "components/cart/table/cart_options.h"

#include "services/cart/cart_service.h"
#include "services/session/pos_session.h"

namespace {

Task<> showRefusal(Task<ValidationError> change, Prompts &prompts)
{
    if (const auto refusal = co_await change)
        prompts.showToast(*refusal);
}

} // namespace

CartOptions CartOptions::editedBy(const std::shared_ptr<CartService> &service)
{
    const auto stepping = [&service](auto step) {
        // The inner function outlives this call and so copies the shared pointer; the outer one is
        // used up before the return and can hold a reference.
        return [service, step](CartLinePtr line) {
            startTask(showRefusal(std::invoke(step, *service, std::move(line)), service->session()->prompts()),
                      service);
        };
    };
    return {.increment = stepping(&CartService::increaseLineQuantity),
            .decrement = stepping(&CartService::decreaseLineQuantity),
            .onRemove = [service](CartLinePtr line) { service->removeLine(std::move(line)); }};
}
