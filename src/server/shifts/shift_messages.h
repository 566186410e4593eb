// What is exchanged to list the POS profiles, and to open and close a shift on one.
#pragma once

#include "domain/shifts/shift_models.h"

#include <QDateTime>
#include <QUrl>

#include <optional>

// A declaration is enough here, as the functions below only take it by reference. Code that calls
// its methods needs server/wire.h.
class Wire;

struct POSProfileListOut
{
    // Each payment method's opening amount is the server's proposal.
    std::vector<POSProfile> profiles;
};

struct OpenShiftAmountIn
{
    QString paymentMethod;
    double amount = 0;
};

// The request to open a shift on a profile, with one opening amount per payment method.
struct OpenShiftIn
{
    QString profileId;
    QDateTime timestamp;
    std::vector<OpenShiftAmountIn> openingAmounts;

    // Copies the opening amounts as the profile holds them at the call, so changes to them must be
    // made before.
    static OpenShiftIn fromDomainModel(const POSProfile &profile, const QDateTime &time);
};

struct OpenShiftOut
{
    QString openShiftId;
};

struct POSCloseShiftAmountInputModel
{
    QString paymentMethod;
    double amount = 0;
    int transactionsCount = 0;
    int paymentEntriesCount = 0;
};

struct POSCloseShiftInputModel
{
    QString openShiftId;
    QDateTime timestamp;
    // These two count for the whole shift, while each closing amount carries the counts of its own
    // method.
    int transactionsCount = 0;
    int paymentEntriesCount = 0;
    std::vector<POSCloseShiftAmountInputModel> closingAmounts;

    static POSCloseShiftInputModel fromDomainModel(const POSOpenShift &shift, int transactionsCount,
                                                   const QDateTime &time, int paymentEntriesCount);
};

struct POSCloseShiftOutputModel
{
    bool withWarning = false;
    // Read independently of withWarning, so either may come without the other.
    std::optional<QString> warningMessage;
    // The closing report.
    std::optional<QUrl> pdf;
};

// Only the outermost messages are declared here; the field lists of the records nested in them are
// static in the source file.
void wireFields(Wire &wire, POSProfileListOut &list);
void wireFields(Wire &wire, OpenShiftIn &shift);
void wireFields(Wire &wire, OpenShiftOut &shift);
void wireFields(Wire &wire, POSCloseShiftInputModel &shift);
void wireFields(Wire &wire, POSCloseShiftOutputModel &shift);
