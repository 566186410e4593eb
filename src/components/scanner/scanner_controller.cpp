/*
 * Passes codes from the barcode scanner on as scanned(), and starts or stops scanning with the
 * trigger.
 */
#include "components/scanner/scanner_controller.h"

#include "core/navigator.h"

ScannerController::ScannerController(BarcodeScanner &scanner, QObject *parent) : Controller(parent), m_scanner(scanner)
{
    // A trigger still held when the screen closes would leave the scanner running.
    connect(this, &Controller::closed, this, [this] { setTriggerHeld(false); });
}

std::shared_ptr<void> ScannerController::listen()
{
    // The handle may outlive this object, hence the guarded pointer.
    return m_scanner.listen([self = QPointer(this)](const QString &code) {
        if (self && !self->isClosed())
            emit self->scanned(code);
    });
}

void ScannerController::setTriggerHeld(bool isHeld)
{
    // Repeats are dropped: held, held, released gives one start and one stop.
    if (std::exchange(m_isTriggerHeld, isHeld) == isHeld)
        return;
    if (isHeld)
        m_scanner.startScanning();
    else
        m_scanner.stopScanning();
}

Task<> showScannerSheet(Navigator &navigator, BarcodeScanner &scanner, BarcodeScanner::Listener onCode)
{
    const auto controller = makeController<ScannerController>(scanner);
    QObject::connect(controller.get(), &ScannerController::scanned, std::move(onCode));
    co_await navigator.showDialog({"ScannerSheet", controller});
}
