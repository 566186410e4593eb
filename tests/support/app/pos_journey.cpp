#include "support/app/pos_journey.h"

#include "app/composition.h"

void PosJourney::launchAtTill()
{
    // The till downloads the shop in the language that it is about to show, as when the cashier opens the shift.
    AppLocalizations::instance().setLanguage(machine.deviceLanguageCode);
    shift = prepareTill(server, machine.directories, till);
    launchSignedIn(till.user);
}

void PosJourney::enter(const QString &route)
{
    if (shift.id.isEmpty())
        launchAtTill();
    const ViewStack &views = app().window.views();
    const auto depth = views.viewTypes().size();
    startTask(app().pos.manager()->navigateWithPosShift(route));
    ui().waitFor([&] { return views.viewTypes().size() > depth; }, route);
}

std::shared_ptr<POSSession> PosJourney::session()
{
    return resultOf(app().pos.manager()->ensureSessionOpened(false)).value();
}
