// How a controller puts pages and dialogs on the screen. The window supplies it.
#pragma once

#include "core/controller.h"

#include <QString>

#include <any>
#include <memory>

// A QML type, named without its module, and the controller for its `required property ... controller`.
struct View
{
    QString type;
    std::shared_ptr<Controller> controller;
    // Has a named route shown as a dialog.
    bool isDialog = false;
};

// Pages and dialogs lie on one stack. Each call ends when its view has closed: true after Controller::accept(), false
// otherwise. What the user chose is then read from the controller:
//
//     const auto picker = makeController<BatchPicker>(batches);
//     if (co_await m_navigator.showDialog({"BatchPickerDialog", picker}))
//         use(picker->picked());
//
// Closing a page also closes the dialogs that lie on it.
class Navigator
{
public:
    virtual ~Navigator() = default;

    // A page, which covers the window.
    virtual Task<bool> push(View view) = 0;

    // A dialog, sheet or drawer, which leaves the page visible behind its barrier.
    virtual Task<bool> showDialog(View view) = 0;

    // The page of a named route; see routes.h.
    virtual Task<bool> pushNamed(QString route, std::any arguments = {}) = 0;

    // Closes everything above the first page.
    virtual void popToFirst() = 0;

    // Closes everything and leaves the route's page as the only one.
    virtual void resetTo(QString route) = 0;
};
