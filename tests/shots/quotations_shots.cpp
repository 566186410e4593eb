/*
 * Pictures the quotation editor from empty to export, and the list of quotations opened from a
 * sale.
 */
#include "screens/quotations/quotation_cubit.h"
#include "support/app/quotation_journey.h"

using namespace sandbox::sample;

using QuotationShots = InVariants<QuotationJourney>;
IN_EVERY_VARIANT(QuotationShots);

TEST_P(QuotationShots, Editor)
{
    enterQuotation();
    ui().item("itemCard");
    ui().shoot("quotation-empty");

    for (const char *code : {paracetamol, ibuprofen, vitaminC, vitaminC})
        scan(code);
    // Held before the click, so that the busy state lasts until its picture is taken; the release
    // below lets the validation finish.
    server.hold("validate_quotation");
    ui().click("validate");
    ui().item("saleBusy");
    ui().shoot("quotation-busy");
    server.release("validate_quotation");
    server.clearFaults();
    ui().waitFor([this] { return quotation().canSubmit(); }, "the validation");
    ui().shoot("quotation-validated");
    // In landscape the pdf choice is reached through the export button, in portrait directly.
    if (isLandscape())
        ui().click("export");
    ui().click("pdf");
    ui().shoot("quotation-export");
}

using QuotationListShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(QuotationListShots);

TEST_P(QuotationListShots, Dialog)
{
    till.profile = salesDesk;
    enterSales();
    clickAction("quotations");
    ui().item("quotationCard");
    ui().shoot("quotation-list");
}
