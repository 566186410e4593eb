// Carries events, plain structs told apart by their type, between parts that do not know each other.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

class EventBus
{
public:
    // Calls the handler for every such event until `listener` is destroyed or the controller it belongs to closes.
    template <typename Event>
    void on(const QObject *listener, std::function<void(const Event &)> handler)
    {
        subscribe(typeid(Event), {listener, [handler = std::move(handler)](const void *event) {
                                      handler(*static_cast<const Event *>(event));
                                  }});
    }

    // The handlers have run, in the order of subscribing, when this returns.
    template <typename Event>
    void fire(const Event &event)
    {
        deliver(typeid(Event), &event);
    }

private:
    struct Subscription
    {
        QPointer<const QObject> listener;
        std::function<void(const void *)> handler;

        bool hasEnded() const;
    };

    void subscribe(std::type_index type, Subscription subscription);
    void deliver(std::type_index type, const void *event);

    std::unordered_map<std::type_index, std::vector<Subscription>> m_subscriptions;
};
