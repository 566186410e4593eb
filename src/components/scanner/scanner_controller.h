// Hands the codes of the barcode scanner to the screen that it belongs to.
#pragma once

#include "core/controller.h"
#include "platform/barcode_scanner.h"

#include <QtQml/qqml.h>

class Navigator;

// Its view holds a ScannerListener, which says when to listen.
class ScannerController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ScannerController(BarcodeScanner &scanner, QObject *parent = nullptr);

    // Emits scanned() for as long as the result is held, and this is not closed.
    [[nodiscard]] std::shared_ptr<void> listen();

    Q_INVOKABLE void setTriggerHeld(bool isHeld);

signals:
    void scanned(const QString &code);

private:
    BarcodeScanner &m_scanner;
    bool m_isTriggerHeld = false;
};

// The sheet stays open for further scans until the user closes it.
Task<> showScannerSheet(Navigator &navigator, BarcodeScanner &scanner, BarcodeScanner::Listener onCode);
