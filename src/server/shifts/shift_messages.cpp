/*
 * Turns profiles and open shifts into the messages that open and close a shift, and lists the JSON
 * keys of every message for Wire. Each fromDomainModel() builds a request with one amount entry
 * per payment method, and the wireFields() overload for that request then names its keys. Answers
 * are read through overloads of the same kind. Nested records are reached by their type, so
 * reading a list of profiles leads on to each profile's payment methods and user.
 */
#include "server/shifts/shift_messages.h"

#include "core/lists.h"
#include "server/wire.h"

OpenShiftIn OpenShiftIn::fromDomainModel(const POSProfile &profile, const QDateTime &time)
{
    const auto openingAmount = [](const POSShiftAmount &method) {
        return OpenShiftAmountIn{.paymentMethod = method.id, .amount = method.openingAmount.amount()};
    };
    return {.profileId = profile.id, .timestamp = time, .openingAmounts = mapL(profile.paymentMethods, openingAmount)};
}

// The two totals are passed in by the caller and are not summed from the payment methods, whose
// own counts go into their entries.
POSCloseShiftInputModel POSCloseShiftInputModel::fromDomainModel(const POSOpenShift &shift, int transactionsCount,
                                                                 const QDateTime &time, int paymentEntriesCount)
{
    const auto closingAmount = [](const POSShiftAmount &method) {
        return POSCloseShiftAmountInputModel{.paymentMethod = method.id,
                                             .amount = method.closingAmount.amount(),
                                             .transactionsCount = method.transactionsCount(),
                                             .paymentEntriesCount = method.paymentEntryCount.count};
    };
    return {.openShiftId = shift.id,
            .timestamp = time,
            .transactionsCount = transactionsCount,
            .paymentEntriesCount = paymentEntriesCount,
            .closingAmounts = mapL(shift.profile.paymentMethods, closingAmount)};
}

static void wireFields(Wire &wire, POSShiftAmount &method)
{
    wire.field("id", method.id);
    wire.field("title", method.title);
    wire.field("type", method.type);
    // Without a conversion back to a double this does nothing while writing, so a written payment
    // method has no "amount" key.
    wire.converted<double>("amount", method.openingAmount, [](double amount) { return Money(amount); });
    wire.field("is_read_only", method.isReadOnly);
    // The counts have no keys of their own: they start afresh for the method just read, which is
    // why "id" must be read before this. The guard keeps writing from changing a record that
    // toJson() was given as const.
    if (wire.isReading())
        method.transactionCount = method.paymentEntryCount = {.paymentMethod = method.id};
}

static void wireFields(Wire &wire, ProfileUser &user)
{
    wire.field("cashier", user.cashier);
    wire.field("sales", user.sales);
}

static void wireFields(Wire &wire, POSProfile &profile)
{
    wire.field("id", profile.id);
    wire.field("title", profile.title);
    wire.field("currency", profile.currency);
    wire.field("payment_methods", profile.paymentMethods);
    wire.field("separate_cashier_from_sales_user", profile.separateCashierFromSalesUser);
    // A missing or null user leaves the member as initialised, but one that is present must be an
    // object that its own field list accepts.
    wire.defaulted("user", profile.user);
}

void wireFields(Wire &wire, POSProfileListOut &list)
{
    wire.field("profiles", list.profiles);
}

static void wireFields(Wire &wire, OpenShiftAmountIn &amount)
{
    wire.field("payment_method", amount.paymentMethod);
    wire.field("amount", amount.amount);
}

void wireFields(Wire &wire, OpenShiftIn &shift)
{
    wire.field("profile_id", shift.profileId);
    wire.field("timestamp", shift.timestamp);
    wire.field("opening_amounts", shift.openingAmounts);
}

void wireFields(Wire &wire, OpenShiftOut &shift)
{
    wire.field("open_shift_id", shift.openShiftId);
}

static void wireFields(Wire &wire, POSCloseShiftAmountInputModel &amount)
{
    wire.field("payment_method", amount.paymentMethod);
    wire.field("amount", amount.amount);
    wire.field("transactions_count", amount.transactionsCount);
    wire.field("payment_entries_count", amount.paymentEntriesCount);
}

void wireFields(Wire &wire, POSCloseShiftInputModel &shift)
{
    wire.field("open_shift_id", shift.openShiftId);
    wire.field("timestamp", shift.timestamp);
    wire.field("transactions_count", shift.transactionsCount);
    wire.field("payment_entries_count", shift.paymentEntriesCount);
    wire.field("closing_amounts", shift.closingAmounts);
}

void wireFields(Wire &wire, POSCloseShiftOutputModel &shift)
{
    // The id must be there as a text, or reading fails, although its value is not kept.
    wire.dropped<QString>("close_shift_id");
    // Without this key the flag stays false.
    wire.defaulted("with_warning", shift.withWarning);
    wire.field("warning_message", shift.warningMessage);
    wire.field("pdf", shift.pdf);
}
