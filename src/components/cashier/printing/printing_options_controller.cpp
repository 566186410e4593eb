/*
 * Runs the print it was given and then closes the dialog as accepted; while it runs, the printing
 * flag blocks both a second start and going back.
 */
#include "components/cashier/printing/printing_options_controller.h"

#include "core/localizations.h"

QString PrintingOptionsController::title() const
{
    return valueOfFormat("order_number_format", {m_orderId});
}

void PrintingOptionsController::printOrder()
{
    if (!m_isPrinting && !isClosed())
        start(printAndClose());
}

void PrintingOptionsController::goBack()
{
    if (!m_isPrinting)
        close();
}

Task<> PrintingOptionsController::printAndClose()
{
    const LoaderScope busy(m_isPrinting);
    co_await m_printOrder();
    accept();
}
