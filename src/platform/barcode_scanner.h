// The counter's barcode scanner.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BarcodeScanner
{
public:
    using Listener = std::function<void(const QString &code)>;

    virtual ~BarcodeScanner() = default;

    // Listens for as long as the result is held. Each code goes to one listener only: the newest.
    [[nodiscard]] std::shared_ptr<void> listen(Listener listener);

    // The trigger on the screen. A scanner with a trigger of its own also reads without it.
    virtual void startScanning() = 0;
    virtual void stopScanning() = 0;

protected:
    bool hasListener() const;
    void deliver(const QString &code) const;

private:
    std::vector<std::weak_ptr<Listener>> m_listeners;
};
