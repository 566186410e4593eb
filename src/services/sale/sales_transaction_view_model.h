// The one sale, return or quotation that is open in a POS session. Clearing it replaces it as a whole.
#pragma once

#include "core/controller.h"
#include "core/result.h"
#include "core/state_controller.h"
#include "domain/cart/pos_cart.h"
#include "domain/customers/customer_balance.h"
#include "domain/profile/pos_profile_data.h"
#include "services/sale/transaction_states.h"

// The contractor and the contract that a sale is made under.
struct POSContracting
{
    std::optional<QString> contractor;
    std::optional<QString> contract;
};

// changed() follows every change, those of the cart included.
class SalesTransactionViewModel : public Controller
{
    Q_OBJECT

public:
    SalesTransactionViewModel(EventBus &events, bool online);

    // The transaction after this one: empty, for the default customer, and loaded with the same profile if this one is.
    std::shared_ptr<SalesTransactionViewModel> cleanCopy(bool online) const;

    // Whether it is validated and submitted through the server. The other mode takes a new transaction.
    const bool isOnline;
    POSCart cart;
    Observed<std::optional<POSCustomer>> customer{this};
    Observed<POSCustomerBalance> customerBalance{this};
    Observed<POSContracting> contracting{this};
    // The server's draft invoice, and its last answer about it.
    Observed<std::optional<QString>> invoiceId{this};
    Observed<std::shared_ptr<const DraftInvoiceOut>> fetchedInvoice{this};
    // The limits of the invoice discount, and what a supervisor allowed beyond them.
    Observed<double> maxDiscountPercentage{this};
    Observed<double> maxDiscountAmount{this};
    Observed<bool> discountApproved{this};
    Observed<double> approvedDiscountValue{this};
    // The checkout has already filled in the amount due, and must not overwrite what the cashier made of it.
    Observed<bool> isAmountAssigned{this};
    // Up while loading, creating, submitting or printing.
    Observed<bool> isLoading{this};
    // Up while the server validates, or works on a coupon or an offer.
    Observed<bool> isBusy{this};

    // Null in any other state. The pointer lasts until the next transition, so not across a co_await.
    template <typename State>
    const State *stateAs() const
    {
        return m_state.as<State>();
    }
    // In any state but LoadingState.
    bool isLoaded() const { return !m_state.is<LoadingState>(); }
    // It has a record on this device, which its cart has to go on matching.
    bool isStored() const { return m_state.is<TransactionCreatedState>() || m_state.is<TransactionSubmittedState>(); }
    // Neither stored nor on its way there.
    bool isEditable() const { return !isStored() && !isLoading; }
    // The payment panel is open.
    bool hasCheckedOut() const { return m_hasCheckedOut; }
    bool hasCustomer() const { return customer->has_value(); }
    // A customer must be selected.
    QString selectedCustomerId() const { return customer->value().id; }
    // Nothing would be lost by clearing it.
    bool isEmpty() const;
    QString currentOnlineMode() const;
    QString inverseOnlineMode() const;

    // Empty until a profile has been loaded.
    const POSProfileData &profileData() const { return m_profileData; }
    // The profile's methods, each with the amount entered for it.
    const std::vector<POSPaymentMethod> &payments() const { return m_payments; }
    // A profile must have been loaded.
    const POSPaymentMethod &selectedPaymentMethod() const { return m_payments.at(m_selectedPayment); }
    void selectPaymentMethod(const QString &methodId);
    // Sets the amount of the selected method, in whole cents.
    void updatePaymentAmount(double amount);
    void clearPayments();

    // The limit of the invoice discount as an amount: the lower of the two that are set, or 0 for none.
    double computeMaxDiscount() const;
    // A supervisor's approval does not hold under a lower limit.
    void updateDiscountLimits(double percentage, double amount);

    double totalPaidAmount() const;
    // Positive when change is due, negative while the customer still owes. It is 0 once the amount shown is paid.
    double remainingAmount() const;
    double totalUnpaidAmount() const;

    // To LoadingState, from any state.
    void startLoading() { m_state.setState(LoadingState{}); }
    void failLoading(const QString &error) { m_state.setState(LoadingState{error}); }
    // To LoadedState, with the profile's payment methods and limits; the cart and the customer stay. A profile without
    // payment methods fails the loading instead.
    void initFromProfile(const POSProfileData &profile);

    // Once the transaction is stored these only open and close the payment panel: it cannot be checked out anew.
    void startCheckout();
    void cancelCheckout();

    // These throw UnexpectedStateError when they come out of turn.
    void markCreated(const POSTransaction &transaction);
    void markSubmitted(std::shared_ptr<const DraftInvoiceOut> invoice = nullptr);
    // For what arrives after the submission: the customer's new balance, the PDF files and the prints.
    void editSubmitted(const std::function<void(TransactionSubmittedState &)> &edit);

private:
    void resetPaymentEntry();

    EventBus &m_events;
    StateController<LoadingState, LoadedState, TransactionCheckoutState, TransactionCreatedState,
                    TransactionSubmittedState>
        m_state;
    POSProfileData m_profileData;
    std::vector<POSPaymentMethod> m_payments;
    std::size_t m_selectedPayment = 0;
    Observed<bool> m_hasCheckedOut{this};
};
