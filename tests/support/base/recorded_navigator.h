// A navigator for tests without a window: holds the open views, whose controllers the test then acts on.
#pragma once

#include "core/navigator.h"

#include <QStringList>

#include <vector>

struct RecordedNavigator : Navigator
{
    // Bottom first.
    std::vector<View> views;
    // The named routes that were pushed. Without `namedPages` each closes again at once.
    QStringList routes;
    QStringList resets;
    // Stands in for the pages of named routes, when set.
    std::function<Task<bool>(QString route, std::any arguments)> namedPages;

    ~RecordedNavigator() override { closeAll(); }

    // The controller of the top view; null when it is of another type or nothing is open.
    template <typename T>
    std::shared_ptr<T> top() const
    {
        return views.empty() ? nullptr : std::dynamic_pointer_cast<T>(views.back().controller);
    }

    void closeAll();

    Task<bool> push(View view) override;
    Task<bool> showDialog(View view) override { return push(std::move(view)); }
    Task<bool> pushNamed(QString route, std::any arguments) override;
    void popToFirst() override;
    void resetTo(QString route) override;
};
