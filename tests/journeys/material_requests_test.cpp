/*
 * Drives the material request screens by clicks, typed text and scans, and checks both what the
 * screens show and what the sandbox server holds afterwards. Requests are created, listed,
 * validated, submitted and stopped. The path through the details is to open a request from its
 * card, validate it, and then submit. An edit after a validation withdraws the right to submit
 * until the next one. Faults are set on the server before the click that meets them. A plain table
 * test at the end covers the rules that decide colours and buttons.
 */
#include "sandbox/sample/pharmacy.h"
#include "screens/material_requests/details/material_request_details_controller.h"
#include "screens/material_requests/list/get_material_requests_cubit.h"
#include "services/session/pos_session.h"
#include "support/app/pos_journey.h"

using namespace sandbox::sample;

namespace {

// The operation names under which the server is told to refuse, hold or edit an answer, and under
// which its received requests are looked up.
constexpr auto listing = "get_material_requests";
constexpr auto validation = "validate_material_transfer";
constexpr auto submission = "submit_material_transfer";

class MaterialRequests : public PosJourney
{
protected:
    // Counts from one, by position in the shop's list and not by id, so request(1) is index 0. The
    // reference points into the server's own data: assigning to it changes what the next answer
    // says.
    sandbox::MaterialRequest &request(int number) { return server.shop().materialRequests.at(number - 1); }
    MaterialRequestDetailsController &details() { return ui().controller<MaterialRequestDetailsController>(); }
    POSCart &cart() { return session()->currentTransaction()->cart; }

    // Needs a list that shows the id. The wait matters because the checks that follow read the
    // controller, which has nothing to show until the request has loaded.
    void openDetails(const QString &id)
    {
        ui().clickText(id);
        ui().waitFor([&] { return details().isLoaded(); }, "the request");
    }

    void openOutward()
    {
        enter(Routes::outwardMaterialRequests);
        openDetails(outwardRequest);
    }

    // Ends only when the request may be submitted, so it suits validations that succeed with the
    // lines unchanged. Tests of a failed or outdated answer click the button themselves.
    void validate()
    {
        ui().click("validate");
        ui().waitFor([&] { return details().canSubmit(); }, "the validation");
    }

    // Expects the line editor to be open. After a refused quantity the editor stays open, so a
    // test can call this again without tapping the line.
    void saveQuantity(const QString &quantity)
    {
        ui().fill("lineQuantity", quantity);
        ui().click("saveLine");
    }

    // In landscape the tap goes to the item code within the row, in portrait to the row itself.
    // Rows count from zero.
    void editQuantity(int row, const QString &quantity)
    {
        ui().click(QString("cartLine[%1]").arg(row) + (layout == Layout::Landscape ? "/itemCode" : ""));
        saveQuantity(quantity);
    }

    // The row is compared with the line count first, since the line may not exist yet while a scan
    // is still being handled.
    void waitForQuantity(int row, double quantity)
    {
        ui().waitFor([&] { return row < cart().lineCount() && cart().lines()[row]->enteredQuantity == quantity; },
                     "the quantity");
    }

    // The count alone could match while the list is still loading, above all when zero cards are
    // expected, so the list must also be complete.
    void waitForCards(int count)
    {
        PagedList &requests = *ui().controller<GetMaterialRequestsCubit>().requests();
        ui().waitFor([&] { return requests.isComplete() && requests.count() == count; }, "the cards");
    }

    // The options have to be there before the text is typed, or Return would find nothing to
    // choose. Part of a name is enough: "Jeddah" picks "Jeddah Branch". A text without a match
    // leaves the earlier choice.
    void chooseWarehouse(const QString &text)
    {
        ui().waitFor([&] { return !ui().property("warehouse", "options").toStringList().isEmpty(); }, "warehouses");
        ui().fill("warehouse", text);
        ui().press(Qt::Key_Return);
    }

    void dismissError(const QString &text)
    {
        ui().waitForView("ErrorDialog");
        ui().waitForText(text);
        ui().click("ok");
    }
};

using MaterialRequestLayouts = InVariants<MaterialRequests>;
// The TEST_P cases below take their layout from here, while each TEST_F case runs once, in the
// fixture's layout or the one it sets.
IN_BOTH_LAYOUTS(MaterialRequestLayouts);

// Each press of the button names the next thing that is missing: first the warehouse, then the
// date, then the items.
TEST_P(MaterialRequestLayouts, ARequestIsCreatedInWholeUnitsAndWithoutBatches)
{
    enter(Routes::newMaterialRequest);
    ui().click("create");
    ui().waitForText(valueOf("select_warehouse_validation_error"));
    chooseWarehouse("Jeddah");
    ui().click("create");
    ui().waitForText(valueOf("select_date_validation_error"));
    ui().click("scheduleDate");
    ui().click("done");
    ui().click("create");
    ui().waitForText(valueOf("cart_is_empty"));

    machine.scanner.scan(amoxicillin);
    waitForQuantity(0, 1);
    // A fraction is refused and the editor stays open, so 300 is then typed into the same editor.
    editQuantity(0, "2.7");
    ui().waitForText(valueOf("qty_error"));
    EXPECT_FALSE(ui().has("unit"));
    saveQuantity("300");
    waitForQuantity(0, 300);

    // The refusal is spent on one request. The form keeps its content, so the second press sends
    // it again and succeeds.
    server.refuse("create_material_request", "Closed", "The warehouse is closed");
    ui().click("create");
    dismissError("The warehouse is closed");
    ui().click("create");
    ui().waitForView("MaterialRequestInfoWidget");
    ui().click("ok");
    ui().waitFor([&] { return cart().isEmpty(); }, "an empty form");
    EXPECT_EQ(ui().text("warehouse"), "");
    EXPECT_EQ(ui().text("scheduleDate"), valueOf("select_date"));

    // Five requests were there before. The assertion stops the test here, as request(6) would be
    // out of range without the new one.
    ASSERT_EQ(server.shop().materialRequests.size(), 6);
    EXPECT_EQ(request(6).source, "Jeddah Branch");
    EXPECT_EQ(request(6).items.at(0).item, amoxicillin);
    EXPECT_EQ(request(6).items.at(0).quantity, 300);
}

TEST_P(MaterialRequestLayouts, AnOutwardRequestIsLoweredValidatedEditedRevalidatedSubmittedAndPrinted)
{
    openOutward();
    EXPECT_FALSE(ui().item("submit")->isEnabled());
    editQuantity(0, "21");
    // The request allows 20 of this item: 21 is refused and 15 is taken.
    ui().waitForText(valueOfFormat("transfer_quantity_above_limit", {"20.0"}));
    saveQuantity("15");
    waitForQuantity(0, 15);
    validate();
    // A first validation has no stock entry to name. The one after the edit must send the entry
    // that the first created, or the server would be asked for a second.
    EXPECT_TRUE(server.lastRequest(validation).json()["stock_entry"].is_null());

    editQuantity(1, "4");
    waitForQuantity(1, 4);
    EXPECT_FALSE(details().canSubmit());
    validate();
    EXPECT_EQ(server.lastRequest(validation).json()["stock_entry"], request(1).stockEntry);

    ui().click("submit");
    ui().click("print");
    ui().waitForText(valueOf("end_material_request_successfully"));
    EXPECT_EQ(machine.printing.documents.size(), 1);
    // The edited quantities leave the stock: 485 is 500 less 15, and 196 is 200 less 4.
    EXPECT_EQ(server.shop().items[paracetamol].stock, 485);
    EXPECT_EQ(server.shop().items[ibuprofen].stock, 196);

    // Loaded alone could still describe the request as it was before the submission, so the end of
    // the submission is awaited too.
    ui().waitFor([&] { return details().isLoaded() && !details().isSubmitting(); }, "the request in transit");
    EXPECT_FALSE(ui().has("submit"));
    // Tapping through the controller shows that the lock holds below the screen: a request in
    // transit opens no line for editing.
    details().lines()->table()->tap(0);
    EXPECT_FALSE(details().lines()->editor()->hasLine());
    ui().click("back");
    ui().waitForText(valueOf("request_status_in_transit"));
    EXPECT_TRUE(cart().isEmpty());
}

TEST_P(MaterialRequestLayouts, AnInwardRequestEndsItsTransit)
{
    enter(Routes::inwardMaterialRequests);
    openDetails(inwardRequest);
    machine.scanner.scan(paracetamol);
    validate();
    if (isLandscape()) {
        // A new picking location withdraws the validation just like a new quantity, and the next
        // validation carries it to the server.
        ui().click("cartLine[0]/pickingLocation");
        ui().click("location[1]");
        ui().press(Qt::Key_Escape);
        EXPECT_FALSE(details().canSubmit());
        const QString location = cart().lines()[0]->pickingLocation.value().id;
        validate();
        EXPECT_EQ(request(2).transferred.at(0).location, location.toStdString());
    }
    ui().click("submit");
    // Declines the printing, which is why no document is expected at the end.
    ui().click("no");
    ui().waitForText(valueOf("end_material_request_successfully"));
    EXPECT_EQ(request(2).transferStatus, "Completed");
    EXPECT_EQ(request(2).transferred.size(), 2);
    EXPECT_TRUE(machine.printing.documents.empty());
}

TEST_P(MaterialRequestLayouts, ARequestIsStoppedFromItsCardWithOneReaction)
{
    enter(Routes::inwardMaterialRequests);
    // Waits for the third card, so that the count covers the whole list. Only two of the three
    // offer to stop.
    ui().item("requestCard[2]");
    EXPECT_EQ(ui().count("stop"), 2);
    server.refuse("stop_material_request", "Late", "Too late");
    ui().click("requestCard[1]/stop");
    dismissError("Too late");

    // Forgets the requests so far, so that the single listing counted below is the reload caused
    // by the successful stop.
    server.clearRequests();
    ui().click("requestCard[1]/stop");
    ui().waitForText(valueOf("request_status_stopped"));
    EXPECT_EQ(request(3).status, "Stopped");
    EXPECT_EQ(server.requests(listing).size(), 1);
}

TEST_F(MaterialRequests, TheListRecoversFromAFailureAndFollowsItsFilters)
{
    server.refuse(listing, "Busy", "Try later");
    enter(Routes::inwardMaterialRequests);
    ui().waitForText("Try later");
    ui().click("refresh");
    waitForCards(3);

    chooseWarehouse("Central");
    waitForCards(2);
    // No warehouse matches, so the field returns to the one chosen before and the filter stays.
    chooseWarehouse("Nowhere");
    EXPECT_EQ(ui().text("warehouse"), "Central Warehouse");
    ui().fill("search", inwardRequest);
    // The search waits for a pause in the typing, measured on the machine's clock, which stands
    // still until the test moves it.
    machine.clock.advance(500ms);
    waitForCards(1);
    ui().click("scheduleDate");
    ui().click("done");
    waitForCards(0);
    // Cancelling the date picker removes the date filter, so the card found by the search comes
    // back.
    ui().click("scheduleDate");
    ui().click("cancel");
    waitForCards(1);
    ui().click("clearFilters");
    waitForCards(3);
}

TEST_P(MaterialRequestLayouts, ARequestStoppedFromItsDetailsIsReloadedAndSoIsTheList)
{
    openOutward();
    validate();
    // Holding the answer keeps the stop under way long enough to see that even a validated request
    // can then be neither submitted nor edited.
    server.hold("stop_material_request");
    ui().click("stop");
    ui().waitFor([&] { return server.heldCount("stop_material_request") == 1; }, "the stop");
    EXPECT_FALSE(details().canSubmit());
    EXPECT_FALSE(details().canEditLines());

    server.release("stop_material_request");
    ui().waitFor([&] { return details().isLoaded() && !details().isStopping(); }, "the stopped request");
    EXPECT_EQ(request(1).status, "Stopped");
    // The three counts are added up because none of the buttons may be left.
    EXPECT_EQ(ui().count("stop") + ui().count("validate") + ui().count("submit"), 0);
    EXPECT_FALSE(details().canEditLines());
    ui().click("back");
    waitForCards(2);
    EXPECT_FALSE(ui().has("stop"));
}

TEST_F(MaterialRequests, ALongListComesInPagesUnderItsFilter)
{
    sandbox::MaterialRequest another = request(2);
    // Makes 23 copies, MAT-00910 to MAT-00932, which share the prefix that is searched for. The
    // source is a copy, so growing the list cannot disturb it.
    for (int number = 10; number < 33; ++number) {
        another.id = "MAT-009" + std::to_string(number);
        server.shop().materialRequests.push_back(another);
    }
    enter(Routes::inwardMaterialRequests);
    ui().fill("search", "MAT-009");
    machine.clock.advance(500ms);
    PagedList &requests = *ui().controller<GetMaterialRequestsCubit>().requests();
    // Two listings are the unfiltered one and the searched one. Without that check the unfiltered
    // list could pass, as its 26 requests also fill a first page of 20.
    ui().waitFor([&] { return server.requests(listing).size() == 2 && requests.count() == 20; }, "the first page");

    // Reaching the end of the view fetches the remaining 3 of the 23.
    QMetaObject::invokeMethod(ui().item("requests"), "positionViewAtEnd");
    waitForCards(23);
}

TEST_F(MaterialRequests, WithoutWarehousesTheListWorksAndANewRequestSaysWhy)
{
    server.refuse("get_warehouses", "Denied", "No Warehouses");
    enter(Routes::inwardMaterialRequests);
    waitForCards(3);
    // The refusal must be used up before the list is left. The form then gets a refusal of its
    // own.
    ui().waitFor([&] { return !server.requests("get_warehouses").empty(); }, "the refusal");
    ui().click("back");

    server.refuse("get_warehouses", "Denied", "No Warehouses");
    enter(Routes::newMaterialRequest);
    ui().waitForText("no warehouses");
    EXPECT_FALSE(ui().has("create"));
}

TEST_F(MaterialRequests, ALocationChosenFromThePickSlipNeedsAnotherValidation)
{
    layout = Layout::Landscape;
    enter(Routes::inwardMaterialRequests);
    openDetails(inwardRequest);
    validate();
    ui().click("previewPickSlip");
    ui().item("pickSlipLine[1]");
    EXPECT_FALSE(ui().has("printPickSlip"));

    ui().click("pickSlipLine[0]");
    ui().click("location[1]");
    // The first Escape closes the choice of location and uncovers the pick slip, the second closes
    // the slip.
    ui().press(Qt::Key_Escape);
    ui().waitForView("PreviewPickSlipWidget");
    const TitledItem location = cart().lines()[0]->pickingLocation.value();
    EXPECT_TRUE(ui().text("pickSlipLine[0]").endsWith(location.title));
    ui().press(Qt::Key_Escape);
    EXPECT_FALSE(details().canSubmit());
}

TEST_F(MaterialRequests, AValidationDoesNotPassToTheNextRequest)
{
    // Makes a second request that can be validated, to be opened after the first.
    request(4).status = "Pending";
    openOutward();
    validate();
    ui().click("back");
    openDetails("MAT-00004");
    EXPECT_FALSE(details().canSubmit());
    validate();
    // The null shows that the stock entry of the first request was not sent for the second.
    EXPECT_TRUE(server.lastRequest(validation).json()["stock_entry"].is_null());
}

TEST_F(MaterialRequests, EachLineKeepsItsOwnCeilingAfterARemovalAndAgainstAScan)
{
    openOutward();
    CartController &table = *details().lines()->table();
    // The rows move up: the line of 10 becomes row 0 and the line of 12 row 1. Row 0 already
    // stands at its ceiling, so the increment leaves 10. Row 1 goes to 11, a scan brings it back
    // to 12, and the next scan is refused.
    table.remove(0);
    table.increment(0);
    table.decrement(1);
    waitForQuantity(1, 11);
    machine.scanner.scan("CARE-004");
    waitForQuantity(1, 12);
    machine.scanner.scan("CARE-004");
    ui().waitForText(valueOfFormat("transfer_quantity_above_limit", {"12.0"}));
    // This item was not among the lines, so its new line has no ceiling from the request and may
    // grow from 1 to 2.
    machine.scanner.scan(vitaminC);
    waitForQuantity(2, 1);
    table.increment(2);
    waitForQuantity(2, 2);
    EXPECT_EQ(cart().cartLinesTotalQty(), 10 + 12 + 2);
}

TEST_F(MaterialRequests, AnOutdatedValidationGivesOnlyItsStockEntry)
{
    openOutward();
    server.hold(validation);
    ui().click("validate");
    ui().waitFor([&] { return server.heldCount(validation) == 1; }, "the validation");
    // Changes the line from 20 to 19 while the answer is held, so the answer describes lines that
    // are no longer there. It must neither restore 20 nor allow a submission, but its stock entry
    // is kept for the next validation.
    details().lines()->table()->decrement(0);
    waitForQuantity(0, 19);
    server.release(validation);
    ui().waitFor([&] { return details().canValidate(); }, "the answer");
    EXPECT_EQ(cart().lines()[0]->enteredQuantity, 19);
    validate();
    EXPECT_EQ(server.lastRequest(validation).json()["stock_entry"], request(1).stockEntry);
}

TEST_F(MaterialRequests, AnItemMissingLocallyFailsTheValidationAndTheDetails)
{
    // Works on both answers, since each carries its items in the same form.
    const auto renameItem = [](auto &data) { data["items"][1]["item_code"] = "GONE"; };
    const QString error = valueOfFormat("item_not_found_format", {"GONE"});
    openOutward();
    server.editData(validation, renameItem);
    ui().click("validate");
    dismissError(error);
    EXPECT_FALSE(details().canSubmit());

    server.editData("get_material_request_details", renameItem);
    ui().click("back");
    // Clicks the card directly, because openDetails() would wait for a request that never loads.
    ui().clickText(outwardRequest);
    dismissError(error);
    EXPECT_EQ(ui().text("errorMessage"), error);
    EXPECT_FALSE(ui().has("validate"));
}

TEST_F(MaterialRequests, ARefusedSubmissionCanBeRepeatedAndSurvivesAFailedDownload)
{
    openOutward();
    validate();
    server.refuse(submission, "Frozen", "Stock is frozen");
    ui().click("submit");
    dismissError("Stock is frozen");

    // Only the document fails here. The submission before it has gone through, so the success
    // message still follows and the request is in transit.
    server.answer("download_document", {.status = 404});
    ui().click("submit");
    ui().click("print");
    dismissError(valueOf("material_request_pdf_download_failed"));
    ui().waitForText(valueOf("end_material_request_successfully"));
    EXPECT_EQ(request(1).transferStatus, "In Transit");
}

TEST(MaterialRequestProgress, DecidesTheButtonsAndTheColour)
{
    using enum MaterialRequestType;
    // Each case gives type, status and transfer status, then the colour followed by what is
    // offered. An inward request in transit is locked and can still be submitted, while a
    // cancelled one keeps the amber of its transit but offers nothing.
    const std::pair<RequestProgress, QString> cases[] = {
        {{Outward, "Pending", ""}, "primary stop validate submit"},
        {{Outward, "Ordered", ""}, "brightGreen submit"},
        {{Outward, "Pending", "In Transit"}, "amber stop locked"},
        {{Outward, "Pending", "Completed"}, "brightGreen locked"},
        {{Outward, "Stopped", ""}, "brightRed locked"},
        {{Inward, "Pending", ""}, "primary stop locked"},
        {{Inward, "Transferred", "In Transit"}, "amber validate submit locked"},
        {{Inward, "Cancelled", "In Transit"}, "amber locked"},
    };
    for (const auto &[progress, expected] : cases) {
        // The words are joined in a fixed order, so the expected texts must list them as stop,
        // validate, submit, locked.
        EXPECT_EQ(progress.statusColor() + (progress.offersStop() ? " stop" : "")
                      + (progress.offersValidation() ? " validate" : "")
                      + (progress.offersSubmission() ? " submit" : "") + (progress.isLocked() ? " locked" : ""),
                  expected);
    }
}

} // namespace
