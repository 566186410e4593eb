/*
 * Keeps a list of subscriptions for each event type and calls their handlers directly, on the
 * thread that fires. Subscriptions that have ended are skipped on delivery and removed when the
 * next one for that type is added.
 */
#include "core/event_bus.h"

#include "core/controller.h"

bool EventBus::Subscription::hasEnded() const
{
    return !listener || isInsideClosedController(listener);
}

void EventBus::subscribe(std::type_index type, Subscription subscription)
{
    auto &subscriptions = m_subscriptions[type];
    std::erase_if(subscriptions, std::mem_fn(&Subscription::hasEnded));
    subscriptions.push_back(std::move(subscription));
}

void EventBus::deliver(std::type_index type, const void *event)
{
    // A copy, because a handler may subscribe.
    const auto subscriptions = m_subscriptions[type];
    for (const Subscription &subscription : subscriptions) {
        // Asked just before each call, since an earlier handler may have destroyed this listener
        // or closed its controller.
        if (!subscription.hasEnded())
            subscription.handler(event);
    }
}
