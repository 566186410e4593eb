// The form that records demand which the shop could not serve: a reason, the items, a customer and a description.
#pragma once

#include "components/stock/loss_of_sales/loss_item_search.h"
#include "domain/customers/pos_customer.h"
#include "domain/items/loss_of_sale_line.h"
#include "kit/buttons/rounded_loading_button_controller.h"
#include "kit/lists/record_list_model.h"
#include "kit/pictures/remote_pictures.h"

// Holds the state of the loss of sale form and offers it to QML as properties. load() starts the
// task for the reasons; from then on the view passes text, choices and row changes in through the
// invokable methods. Writing an Observed field emits changed(), at which QML reads the properties
// again, while the search, lines, pictures and button are objects of their own that stay the same
// for the life of the form. Submitting is open while a reason is chosen and no submission is under
// way.
class LossOfSaleCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString reasonsError READ reasonsError NOTIFY changed)
    Q_PROPERTY(QStringList reasons READ reasons NOTIFY changed)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    Q_PROPERTY(LossItemSearch *itemSearch READ itemSearch CONSTANT)
    Q_PROPERTY(RecordList *lines READ lines CONSTANT)
    Q_PROPERTY(RemotePictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(QString submitError READ submitError NOTIFY changed)
    Q_PROPERTY(RoundedLoadingButtonController *submitButton READ submitButton CONSTANT)

public:
    // Takes the lines by value, so that a caller can move them in. An empty list opens the form
    // without items; a conversion passes the lines of a cart, and true.
    LossOfSaleCubit(std::shared_ptr<POSSession> session, std::vector<LossOfSaleLine> lines,
                    bool isTransactionConversion);

    // start() keeps this object alive until the task ends, so the coroutine can still write its
    // fields after the dialog has closed.
    void load() override { start(getLossOfSaleReasons()); }
    void goBack() override;

    QString title() const;
    bool isLoading() const { return m_isLoading; }
    QString reasonsError() const { return m_reasonsError; }
    QStringList reasons() const;
    QString reasonText() const { return m_reasonText; }
    QString customerName() const;
    LossItemSearch *itemSearch() { return &m_itemSearch; }
    RecordList *lines() { return &m_lines; }
    RemotePictures *pictures() { return &m_pictures; }
    QString description() const { return m_description; }
    QString totalAmount() const;
    // Typed text alone is not a reason: with m_reasonText filled and m_selectedReason empty the
    // answer is false.
    bool canSubmit() const { return m_selectedReason->has_value() && !isSubmitting(); }
    // From the press of the button on.
    bool isSubmitting() const;
    QString submitError() const { return m_submitError; }
    RoundedLoadingButtonController *submitButton() { return &m_submitButton; }

    // Leaves m_selectedReason alone. Setting the same text again emits nothing, so a field bound
    // to reasonText starts no loop.
    Q_INVOKABLE void setReasonText(const QString &text) { m_reasonText = text; }
    // A position outside the reasons keeps the earlier choice.
    Q_INVOKABLE void selectReason(int index);
    Q_INVOKABLE void clearReason();
    Q_INVOKABLE void chooseCustomer() { start(askForCustomer()); }
    // Emits changed() even when there was no customer, since Observed compares old and new only
    // for scalars and QString.
    Q_INVOKABLE void clearCustomer() { m_customer = std::nullopt; }
    Q_INVOKABLE void setDescription(const QString &text) { m_description = text; }

    void addItem(const POSItem &item);
    Q_INVOKABLE void removeItem(int row);
    Q_INVOKABLE void increaseQuantity(int row) { changeQuantity(row, 1); }
    Q_INVOKABLE void decreaseQuantity(int row) { changeQuantity(row, -1); }

private:
    Task<> getLossOfSaleReasons();
    Task<> askForCustomer();
    Task<bool> submit();
    void changeQuantity(int row, double change);
    std::vector<Role<LossOfSaleLine>> lineRoles() const;
    QString withCurrency(double amount) const;

    std::shared_ptr<POSSession> m_session;
    bool m_isTransactionConversion;
    Observed<bool> m_isLoading{this};
    Observed<QString> m_reasonsError{this};
    Observed<std::vector<TitledItem>> m_reasons{this};
    Observed<std::optional<TitledItem>> m_selectedReason{this};
    Observed<QString> m_reasonText{this};
    // Without an initializer here, the constructor has to give it this: an Observed cannot be
    // built without its owner.
    Observed<std::optional<POSCustomer>> m_customer;
    Observed<QString> m_description{this};
    Observed<QString> m_submitError{this};
    // This and the next three are handed to QML by address under CONSTANT properties, so they must
    // remain the same objects for as long as the form lives.
    LossItemSearch m_itemSearch;
    RecordListModel<LossOfSaleLine> m_lines;
    RemotePictures m_pictures;
    RoundedLoadingButtonController m_submitButton;
};
