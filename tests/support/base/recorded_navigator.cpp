/*
 * Keeps pushed views on a stack and lets each push() wait until its view's controller reports that
 * it has closed, which then takes the view off.
 */
#include "support/base/recorded_navigator.h"

void RecordedNavigator::closeAll()
{
    // Relies on close() resuming the waiting push(), which erases the view; otherwise the loop
    // would not end.
    while (!views.empty())
        views.back().controller->close();
}

Task<bool> RecordedNavigator::push(View view)
{
    const Deferred<bool> outcome;
    // Connected before load(), so that a controller that closes while loading still ends the push.
    QObject::connect(view.controller.get(), &Controller::closed,
                     [outcome](bool accepted) { outcome.resolve(accepted); });
    views.push_back(view);
    view.controller->load();
    const bool accepted = co_await outcome;
    // Looks for the controller instead of popping the back, as a lower view may close first.
    std::erase_if(views, [&](const View &open) { return open.controller == view.controller; });
    co_return accepted;
}

Task<bool> RecordedNavigator::pushNamed(QString route, std::any arguments)
{
    routes << route;
    co_return namedPages &&co_await namedPages(route, arguments);
}

void RecordedNavigator::popToFirst()
{
    while (views.size() > 1)
        views.back().controller->close();
}

void RecordedNavigator::resetTo(QString route)
{
    resets << route;
    closeAll();
}
