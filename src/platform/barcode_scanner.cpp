/*
 * Keeps only weak references to the listeners, so one stops listening when its holder drops the
 * subscription, and hands each code to the newest that is left.
 */
#include "platform/barcode_scanner.h"

#include <algorithm>

std::shared_ptr<void> BarcodeScanner::listen(Listener listener)
{
    // Ended subscriptions are cleared out here alone; the const methods just skip them.
    std::erase_if(m_listeners, [](const auto &earlier) { return earlier.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    m_listeners.push_back(subscription);
    return subscription;
}

bool BarcodeScanner::hasListener() const
{
    return std::ranges::any_of(m_listeners, [](const auto &listener) { return !listener.expired(); });
}

void BarcodeScanner::deliver(const QString &code) const
{
    for (auto newest = m_listeners.rbegin(); newest != m_listeners.rend(); ++newest) {
        // The lock keeps the listener alive during the call, even if it drops its own
        // subscription.
        if (const auto listener = newest->lock())
            return (*listener)(code);
    }
}
