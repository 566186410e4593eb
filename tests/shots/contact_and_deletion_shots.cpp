/*
 * Walks through the contact form and the account deletion screens and pictures the steps. The
 * deletion is asked for twice, first with the server's usual answer and then with a prepared one
 * that ends in a different dialog.
 */
#include "support/app/journey.h"

using ContactAndDeletionShots = InVariants<Journey>;
IN_EVERY_VARIANT(ContactAndDeletionShots);

TEST_P(ContactAndDeletionShots, Screens)
{
    launchSignedIn();
    open(Routes::contactUs);
    ui().click("messageType");
    ui().waitForView("ItemSelectorWidget");
    ui().shoot("contact-types");
    ui().click("selectorRow[0]");
    // What a user in that language would write.
    const bool inArabic = GetParam().languageCode == std::string_view("ar");
    ui().fill("title", inArabic ? "طابعة الإيصالات" : "Receipt printer");
    ui().fill("details", inArabic ? "تخرج إيصالات الكاونتر الرئيسي فارغة منذ صباح اليوم."
                                  : "The receipts of the main counter come out blank since this morning.");
    ui().shoot("contact");
    ui().click("back");

    open(Routes::deleteAccount);
    ui().shoot("deletion-question");
    ui().click("continue");
    ui().click("reason[0]");
    ui().shoot("deletion-reasons");
    ui().click("submit");
    ui().item("message");
    ui().shoot("deletion-requested");
    ui().click("ok");

    open(Routes::cancelDeleteAccount);
    ui().shoot("deletion-cancel");
    ui().click("dismiss");

    // With this time in the answer, the same steps end in the dialog for a deleted account and not
    // in the message seen before.
    server.answerData("request_user_deletion", {{"will_delete_at", "2024-01-10 22:30:00"}});
    open(Routes::deleteAccount);
    ui().click("continue");
    ui().click("reason[0]");
    ui().click("submit");
    ui().waitForView("AccountDeletedDialog");
    ui().shoot("deletion-done");
}
