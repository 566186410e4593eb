/*
 * Draws the form controls in both layouts and in English and Arabic, and takes a picture at each
 * stage. The views and dialogs pile up in one window, so each dialog is closed before the next one
 * is opened where it would be in the way.
 */
#include "forms_fixture.h"

#include "components/forms/material_requests/material_request_info.h"
#include "core/localizations.h"
#include "kit/form/filter_form.h"

// The parameter is the layout and the language code, so the suite below runs the test 2 x 2 = 4
// times.
struct FormsGallery : FormsFixture, testing::WithParamInterface<std::tuple<Layout, const char *>>
{};

TEST_P(FormsGallery, EveryControlIsDrawn)
{
    ui.turn(std::get<Layout>(GetParam()));
    AppLocalizations::instance().setLanguage(std::get<1>(GetParam()));

    views.push({"SampleCheckout", page});
    ui.fill("amountPaid", "80");
    ui.shoot("forms-checkout");
    ui.click("fab");
    ui.shoot("forms-actions");

    // A page of its own, so the 80 typed at the checkout stays out of this view.
    const auto entry = makeController<SampleForms>(views, clock);
    entry->amount.setValue(150);
    views.push({"SampleEntry", entry});
    ui.shoot("forms-entry");
    views.showDialog({"ClosingShiftWarningDialog", makeController<Controller>()});
    ui.shoot("forms-shift-warning");
    ui.click("cancel");
    showMaterialRequestInfoDialog(views, prompts, desktop, "MAT-MR-2024-00017");
    ui.shoot("forms-request-number");
    ui.click("ok");
    // Covers a date with a value, a date without one, a filled text and a field left at its
    // defaults.
    showFilterForm(views, clock,
                   {{"from", valueOf("due_date"), "2024-03-05", FilterType::Date},
                    {"to", valueOf("due_date"), "", FilterType::Date},
                    {"id", valueOf("invoice_id"), "17"},
                    {"notes", valueOf("notes")}});
    ui.shoot("forms-filter");

    const auto payment = makeController<SampleForms>(views, clock);
    // The short table shows five rows, so 30 invoices bring up the button to the full list.
    payment->showInvoices(30);
    views.push({"SampleInvoices", payment});
    ui.click("invoiceRow[1]");
    ui.shoot("forms-invoices");
    ui.click("seeAll");
    ui.shoot("forms-all-invoices");
}

INSTANTIATE_TEST_SUITE_P(Layouts, FormsGallery,
                         testing::Combine(testing::Values(Layout::Portrait, Layout::Landscape),
                                          testing::Values("en", "ar")));
