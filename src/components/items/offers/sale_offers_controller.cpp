/*
 * Mirrors the offer service's list for the panel and the sheet. Ticks go to the service, and its
 * changed signal brings the rows back.
 */
#include "components/items/offers/sale_offers_controller.h"

#include "core/navigator.h"
#include "services/offers/offer_service.h"

SaleOffersController::SaleOffersController(Controller *parent, std::shared_ptr<OfferService> service,
                                           Navigator &navigator)
    : Controller(parent), m_service(std::move(service)), m_navigator(navigator)
{
    // The signal reports only later changes, so the present offers are taken over here.
    followService();
    connect(m_service.get(), &OfferService::changed, this, &SaleOffersController::followService);
}

int SaleOffersController::appliedCount() const
{
    return static_cast<int>(std::ranges::count_if(m_offers.rows(), &Offer::isApplied));
}

void SaleOffersController::showSheet()
{
    start(m_navigator.showDialog({"OffersListSheet", makeController<SaleOffersSheet>(*this)}));
}

// The row serves as the service's index, which holds because followService() keeps the service's
// order.
void SaleOffersController::toggle(int row)
{
    if (m_offers.hasRow(row))
        m_service->toggleOfferByIndex(row);
}

void SaleOffersController::apply()
{
    // Without a changed tick nothing is requested.
    if (m_service->hasOfferChanges())
        emit applyRequested();
}

void SaleOffersController::followService()
{
    m_offers.setRows(m_service->offers());
    emit changed();
}
