/*
 * Takes a cashier from the list of POS profiles to a shift that is open on the server and stored
 * here. fetchProfiles() turns each profile into a Choice with its own cash fields, and the
 * selector's choice decides which fields are shown. The start button runs startShift(), which has
 * openOnServer() check the amounts, set up printing and ask the server, and then stores the shift.
 * m_openedShift carries the result from the server step to the storing step, so a repeated press
 * resumes at the second.
 */
#include "screens/shifts/pos_open_shift_controller.h"

#include "core/dates.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "domain/shifts/shift_totals.h"
#include "printing/printer_service.h"
#include "server/shifts/shift_messages.h"
#include "services/session/pos_session_manager.h"

#include <limits>

POSOpenShiftController::POSOpenShiftController(std::shared_ptr<POSSessionManager> manager, PrinterService &printer)
    : m_manager(std::move(manager)),
      m_printer(printer),
      m_profile(m_manager->navigator(), this, {.isSearchable = false, .emptyText = valueOf("no_pos_profiles")}),
      m_cashAmounts(this, {{"label", [](const CashAmount &cash) { return cash.method.title; }},
                           {"enabled", [](const CashAmount &cash) { return !cash.method.isReadOnly; }},
                           {"currencyId", [](const CashAmount &cash) { return cash.currency.id; }},
                           {"currencyTitle", [](const CashAmount &cash) { return cash.currency.title; }},
                           {"field", &CashAmount::field}}),
      m_startButton(this, m_manager->clock(), [this] { return startShift(); })
{
    // The rows copy only pointers to the fields, which stay with their choice, so amounts typed
    // under one profile are still there after switching to another and back. The rows are swapped
    // before changed is emitted, so that whoever reacts to it finds the new ones.
    connect(&m_profile, &SelectorField::edited, this, [this] {
        m_cashAmounts.reset(hasSelection() ? selectedChoice()->cashAmounts : std::vector<CashAmount>());
        emit changed();
    });
}

// The selection is tested first because selectedChoice() is null without one.
bool POSOpenShiftController::showsAmounts() const
{
    return hasSelection() && handlesCash(selectedChoice()->profile);
}

QString POSOpenShiftController::message() const
{
    // The download goes first and shows its fraction as a percentage: 0.42 becomes 42.
    if (m_isDownloading)
        return valueOfFormat("downloading_pos_requirements", {asFixed(100 * downloadProgress(), 0)});
    return m_isOpening ? valueOf("open_shift_loading") : QString();
}

void POSOpenShiftController::goBack()
{
    // Whoever waits for this page must learn of a shift that the server is opening.
    if (!m_isOpening)
        close();
}

void POSOpenShiftController::getProfiles()
{
    // An empty list from the server leaves m_choices empty, so a later call asks again; the second
    // test keeps two fetches from filling it side by side.
    if (m_choices.empty() && !isLoadingProfiles())
        start(fetchProfiles());
}

Task<> POSOpenShiftController::fetchProfiles()
{
    const LoaderScope busy(m_isLoadingProfiles);
    m_hasProfiles = false;
    const auto reply = co_await m_manager->api().callApi(m_manager->client().getProfiles());
    if (!reply) {
        m_error = reply.error().message;
        co_return;
    }

    std::vector<TitledItem> items;
    for (const POSProfile &profile : reply->data.profiles) {
        m_choices.push_back(choiceOf(profile));
        items.push_back({profile.id, profile.title});
    }
    // The selector gets only ids and titles; selectedChoice() finds the way back to the full
    // profile by id.
    m_profile.setItems(std::move(items));
    m_hasProfiles = true;
}

POSOpenShiftController::Choice POSOpenShiftController::choiceOf(const POSProfile &profile)
{
    Choice choice{profile};
    for (const POSShiftAmount &method : profile.paymentMethods) {
        if (!method.isCash())
            continue;
        // A field without a number reads as minus infinity, so enteredProfile() rejects it as
        // below zero instead of taking it for 0.
        auto *field = new AmountField(this, {.nullValue = -std::numeric_limits<double>::infinity()});
        field->setValue(method.openingAmount.amount());
        choice.cashAmounts.push_back({method, profile.currency, field});
    }
    return choice;
}

const POSOpenShiftController::Choice *POSOpenShiftController::selectedChoice() const
{
    const auto selected = m_profile.selected();
    return firstWhere(m_choices, [&](const Choice &choice) { return selected && choice.profile.id == selected->id; });
}

// Works on a copy of the profile, so a rejected amount leaves the choice as it was. The iterator
// moves on only at cash methods, which relies on choiceOf() having added one field for each of
// them in the same order: with cash, card, cash, the third method reads the second field.
Result<POSProfile> POSOpenShiftController::enteredProfile() const
{
    const Choice *choice = selectedChoice();
    if (!choice)
        return std::unexpected(valueOf("select_profile_first"));

    POSProfile profile = choice->profile;
    auto cash = choice->cashAmounts.begin();
    for (POSShiftAmount &method : profile.paymentMethods) {
        const double amount = method.isCash() ? (cash++)->field->value() : method.openingAmount.amount();
        if (amount < 0)
            return std::unexpected(valueOf("invalid_amount"));
        method.openingAmount = Money(amount);
    }
    return profile;
}

Task<bool> POSOpenShiftController::startShift()
{
    if (!m_openedShift) {
        const auto error = co_await openOnServer();
        // An empty error means stop without a dialog, as when the page was closed during the
        // printing set-up.
        if (error && !error->isEmpty() && !isClosed())
            co_await m_manager->prompts().showErrorDialog(*error);
        if (!m_openedShift)
            co_return false;
    }

    const LoaderScope busy(m_isOpening);
    try {
        co_await m_manager->dbController().getPOSShiftRepository().createShift(m_manager->userId(), *m_openedShift);
    } catch (const std::runtime_error &error) {
        makeLogger("POSOpenShiftScreen").error(QString("Failed to store the shift: ") + error.what());
        // The dialog is started, not awaited, since C++ allows no co_await inside a catch handler.
        start(m_manager->prompts().showErrorDialog(valueOf("open_shift_not_saved"), {.details = error.what()}));
        co_return false;
    }
    // Fired only after the shift is stored, so listeners that look it up can find it.
    m_manager->events().fire(POSShiftStateChangedEvent{.isOpen = true});
    accept();
    co_return true;
}

Task<ValidationError> POSOpenShiftController::openOnServer()
{
    const auto profile = enteredProfile();
    if (!profile)
        co_return auto(profile.error());
    // Printing is set up before the server is asked, so a failed download leaves no shift open
    // there. The page can be left during the download, hence the test for a closed page before
    // going on.
    if (const auto error = co_await setUpPrinting(); error || isClosed())
        co_return error.value_or(QString()).toHtmlEscaped();

    const LoaderScope busy(m_isOpening);
    const auto request = OpenShiftIn::fromDomainModel(*profile, m_manager->clock().now());
    const auto reply = co_await m_manager->api().callApi(m_manager->client().openShift(request));
    if (!reply)
        co_return auto(reply.error().message);
    m_openedShift = POSOpenShift{.id = reply->data.openShiftId,
                                 .profile = *profile,
                                 .timestamp = DateTimeHelper::toUtcTimeStamp(m_manager->clock().now())};
    co_return std::nullopt;
}

Task<ValidationError> POSOpenShiftController::setUpPrinting()
{
    if (m_printer.isReady()) {
        m_printer.startBrowser();
        co_return std::nullopt;
    }
    // Reset before the flag goes up, or a second attempt would start by showing the fraction of
    // the first.
    m_downloadProgress = 0;
    const LoaderScope busy(m_isDownloading);
    co_return co_await m_printer.setupRequirements([this](double fraction) { m_downloadProgress = fraction; });
}
