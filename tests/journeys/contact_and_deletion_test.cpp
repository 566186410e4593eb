/*
 * Covers two forms a signed-in user reaches, the message to support and the deletion of the
 * account, mainly by refusing a request and trying again. A refusal set on the server meets one
 * request, so the same button pressed once more goes through. The results are checked in the
 * request that was sent and in the account as the server and the app keep it.
 */
#include "app/composition.h"
#include "sandbox/shop/shop.h"
#include "support/app/journey.h"

namespace {

using ContactForm = InVariants<Journey>;
IN_BOTH_LAYOUTS(ContactForm);

TEST_P(ContactForm, SendsACompleteMessageWithoutATokenAndKeepsItAfterAFailure)
{
    launchSignedIn();
    open(Routes::contactUs);
    ui().click("messageType");
    ui().clickText(valueOf("suggestion"));
    // The blanks around the title and at the end of the details are there to be trimmed; the
    // request below has neither.
    ui().fill("title", " Night shift ");
    ui().press(Qt::Key_Return);
    // Return has moved on from the title, and blanks alone do not count as an entry, so the form
    // still asks for its required fields.
    ui().type("  ");
    ui().click("submit");
    ui().waitForText(valueOf("enter_required_fields"));

    ui().fill("details", "A darker screen ");
    machine.clock.run();
    server.refuse("contact_us", "Busy", "Try later.");
    ui().click("submit");
    ui().waitFor([&] { return ui().property("submit", "hasFailed").toBool(); }, "the cross");
    machine.clock.advance(2s);
    // Nothing is filled in again: the second message is complete only because the form kept its
    // fields after the failure.
    ui().click("submit");
    ui().waitForText(valueOf("thank_you_for_message"));
    ui().waitForView("HomeScreen");

    const auto request = server.lastRequest("contact_us");
    EXPECT_EQ(request.json(), Json({{"email", "cashier@pharmacy.example"},
                                    {"type", "Suggestion"},
                                    {"title", "Night shift"},
                                    {"details", "A darker screen"}}));
    // The user is signed in, and still no token goes with the message.
    EXPECT_EQ(request.header("Authorization"), "");
}

struct AccountDeletion : Journey
{
    void openDeletion()
    {
        launchSignedIn();
        ui().click("sideMenu");
        ui().click("deletion");
    }

    // The server's own record, not a copy: a test sets up the account's deletion through it and
    // reads back what a request has changed. The base class is built first, so the server exists
    // by now.
    sandbox::AccountDeletion &deletion = server.user("cashier").deletion;
};

TEST_F(AccountDeletion, IsRequestedWithAReasonShownInTheMenuAndCancelled)
{
    openDeletion();
    server.refuse("get_user_deletion_master_data", "Busy", "Try later.");
    ui().click("continue");
    ui().waitForText("Try later.");
    ui().click("continue");
    ui().click("submit");
    ui().waitForText(valueOf("select_account_delete_reason"));
    ui().click("reason[1]");
    server.refuse("request_user_deletion", "Busy", "Not today.");
    ui().click("submit");
    ui().waitForText("Not today.");
    // A refused request must not leave the account marked for deletion in the app.
    EXPECT_FALSE(app().user()->willDeleteAt());
    ui().click("submit");
    ui().click("ok");
    EXPECT_EQ(server.lastRequest("request_user_deletion").json()["reason"], "I have another account");
    EXPECT_EQ(app().user()->willDeleteAt(), QString::fromStdString(deletion.willDeleteAt));

    ui().waitForText(valueOf("cancel_delete_account"));
    ui().click("deletion");
    server.refuse("cancel_user_deletion", "Busy", "Not now.");
    ui().click("confirm");
    ui().waitForText("Not now.");
    EXPECT_TRUE(app().user()->willDeleteAt());
    ui().click("confirm");
    ui().waitForText(valueOf("cancel_delete_success"));
    ui().click("ok");
    ui().waitForText(valueOf("delete_account"));
    // An empty time is how the server keeps an account that is not to be deleted.
    EXPECT_EQ(deletion.willDeleteAt, "");
}

TEST_F(AccountDeletion, WithoutReasonsIsRequestedAtOnceUnlessCancelledMeanwhileAndSignsOutWhenDue)
{
    // Without reasons to choose from, continuing sends the request straight away.
    deletion.reasons.clear();
    openDeletion();
    // The answer is held back so that the cancelling falls between the question and its answer.
    // Released afterwards, it must not set off a deletion.
    server.hold("get_user_deletion_master_data");
    ui().click("continue");
    ui().click("cancel");
    server.release("get_user_deletion_master_data");

    // The time in this answer is already due, so the app reports the account as deleted and signs
    // out instead of offering to cancel.
    server.answerData("request_user_deletion", {{"will_delete_at", "2024-01-10 22:30:00"}});
    ui().click("deletion");
    ui().click("continue");
    ui().waitForView("AccountDeletedDialog");
    ui().click("ok");
    ui().waitForView("LoginScreen");
    // One request only, from the second attempt; the cancelled one would make it two.
    ASSERT_EQ(server.requests("request_user_deletion").size(), 1);
    EXPECT_EQ(server.lastRequest("request_user_deletion").json()["reason"], "");
}

} // namespace
