// The list of customers from which a statement of account is opened, for one of the user's companies.
#pragma once

#include "components/listing/listing_controller.h"
#include "components/listing/listing_item_card.h"
#include "screens/listing/listing_details_controller.h"
#include "server/identity/identity_client.h"

class CustomerStatementController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ListingController *listing READ listing CONSTANT)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    struct Dependencies
    {
        ListingController::Dependencies listing;
        ListingDetailsController::Dependencies details;
        ListingLinkOpener links;
        Navigator &navigator;
        Prompts &prompts;
    };

    explicit CustomerStatementController(Dependencies dependencies);

    ListingController *listing() { return &m_listing; }
    // Both are about the companies, without which nothing is listed.
    bool isLoaded() const { return m_companies->has_value(); }
    QString error() const { return m_error; }

    void load() override { start(loadCompanies()); }
    Q_INVOKABLE void retry();
    Q_INVOKABLE void openStatement(int row);
    Q_INVOKABLE void showLinks(int row);

private:
    Task<> loadCompanies();
    Task<> showStatement(ListingItemOut customer);
    Task<> chooseLink(std::vector<ListingItemLinkOut> links);
    // Nothing when the user chose no company, or has been told why there is no address.
    Task<std::optional<QString>> addressForCompany(QString link);
    Task<std::optional<QString>> chooseCompany(QStringList companies);

    Dependencies m_uses;
    ListingController m_listing;
    Observed<std::optional<QStringList>> m_companies{this};
    Observed<QString> m_error{this};
};
