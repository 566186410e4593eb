// What each named route opens. Every feature adds its routes in a file of its own in routes/.
#pragma once

#include "core/navigator.h"
#include "core/routes.h"

#include <map>

struct Composition;

class RouteTable
{
public:
    explicit RouteTable(Composition &app);

    // `make` builds the view afresh each time the route is pushed.
    void add(const QString &route, std::function<View()> make);

    // For a route that is pushed with an Arguments.
    template <typename Arguments>
    void add(const QString &route, std::function<View(const Arguments &)> make)
    {
        m_routes[route] = [make](const std::any &arguments) {
            return make(std::any_cast<const Arguments &>(arguments));
        };
    }

    View viewOf(const QString &route, const std::any &arguments) const;

private:
    std::map<QString, std::function<View(const std::any &)>> m_routes;
};
