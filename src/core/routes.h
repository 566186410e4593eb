// The names by which one screen reaches another. src/app/route_table.cpp says what each one opens.
#pragma once

#include <QString>

namespace Routes {

inline constexpr auto root = "/";
inline constexpr auto login = "/login";
inline constexpr auto home = "/home";
inline constexpr auto settings = "/settings";
inline constexpr auto sideMenu = "/sideMenu";
inline constexpr auto info = "/about/info";
inline constexpr auto contactUs = "/contactUs";
inline constexpr auto deleteAccount = "/deleteAccount";
inline constexpr auto cancelDeleteAccount = "/cancelDeleteAccount";
inline constexpr auto customerStatement = "/customerStatement";
inline constexpr auto logHistory = "/logHistory";
inline constexpr auto totp = "/totp";
inline constexpr auto underConstruction = "/underConstruction";

// The home pages of the modules.
inline constexpr auto pos = "/pos";
inline constexpr auto materialRequest = "/material-request";
inline constexpr auto quotation = "/quotation";

// Pushed with the std::shared_ptr<POSSession>.
inline constexpr auto sales = "/pos/sales";
inline constexpr auto returns = "/pos/returns";
inline constexpr auto invoiceSearch = "/pos/invoices";
inline constexpr auto paymentEntry = "/pos/paymentEntry";
inline constexpr auto databaseViewer = "/pos/database";
inline constexpr auto newQuotation = "/quotation/new";
inline constexpr auto inwardMaterialRequests = "/material-request/inward";
inline constexpr auto outwardMaterialRequests = "/material-request/outward";
inline constexpr auto newMaterialRequest = "/material-request/new";

// Pushed with ReturnInvoiceArguments.
inline constexpr auto returnInvoice = "/pos/invoices/return";

inline constexpr auto pdf = "/pdf";
struct PdfArguments
{
    QString title;
    // A relative address is the site's.
    QString url;
};

// The same with a menu to download and share it.
inline constexpr auto linkDetails = "/linkDetails";
struct LinkDetailsArguments
{
    QString title;
    QString url;
    // Adds printing to the menu.
    bool canPrint = false;
    bool autoPrint = false;
    // Off, a printing notice stands in place of the document until the menu's "view_invoice" is chosen.
    bool showPdfViewer = true;
};

// Accepted once the shift is closed.
inline constexpr auto closeShift = "/closeShift";
// Accepted once a shift is open and stored.
inline constexpr auto openShift = "/openShift";
// Pushed with MasterDataArguments.
inline constexpr auto masterData = "/masterData";

} // namespace Routes

struct MasterDataArguments
{
    QString posProfileId;
    bool forceFullReload = false;
    bool canCancel = false;
};
