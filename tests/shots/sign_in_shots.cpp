/*
 * Pictures the sign-in screen, its error when only the site is filled in, the settings, and the
 * screen that stands in for an unknown route.
 */
#include "support/app/journey.h"

using SignInShots = InVariants<Journey>;
IN_EVERY_VARIANT(SignInShots);

TEST_P(SignInShots, Screens)
{
    launch();
    ui().shoot("sign-in");

    ui().fill("site", server.site().toString());
    ui().click("signIn");
    ui().item("errorBanner");
    ui().shoot("sign-in-error");

    open(Routes::settings);
    ui().shoot("language");

    open("/unknown");
    ui().waitForView("UnderConstructionScreen");
    ui().shoot("under-construction");
}
