// Opening a shift: the choice of a POS profile and the cash that the drawer starts with. Accepted once it is stored.
#pragma once

#include "components/forms/amounts/amount_field.h"
#include "core/result.h"
#include "domain/shifts/shift_models.h"
#include "kit/buttons/rounded_loading_button_controller.h"
#include "kit/form/selector_field.h"
#include "kit/lists/record_list_model.h"

class POSSessionManager;
class PrinterService;

class POSOpenShiftController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLoadingProfiles READ isLoadingProfiles NOTIFY changed)
    Q_PROPERTY(bool hasProfiles READ hasProfiles NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(SelectorField *profile READ profile CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool showsAmounts READ showsAmounts NOTIFY changed)
    Q_PROPERTY(RecordList *cashAmounts READ cashAmounts CONSTANT)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY changed)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(RoundedLoadingButtonController *startButton READ startButton CONSTANT)

public:
    POSOpenShiftController(std::shared_ptr<POSSessionManager> manager, PrinterService &printer);

    bool isLoadingProfiles() const { return m_isLoadingProfiles; }
    // The server has answered, if only with an empty list.
    bool hasProfiles() const { return m_hasProfiles; }
    QString error() const { return m_error; }
    SelectorField *profile() { return &m_profile; }
    bool hasSelection() const { return selectedChoice(); }
    bool showsAmounts() const;
    RecordList *cashAmounts() { return &m_cashAmounts; }
    bool isBusy() const { return m_isDownloading || m_isOpening; }
    bool isDownloading() const { return m_isDownloading; }
    double downloadProgress() const { return m_downloadProgress; }
    QString message() const;
    RoundedLoadingButtonController *startButton() { return &m_startButton; }

    void load() override { getProfiles(); }
    void goBack() override;
    // Does nothing once there are profiles to choose from, so that what was entered stays.
    Q_INVOKABLE void getProfiles();

private:
    struct CashAmount
    {
        POSShiftAmount method;
        TitledItem currency;
        AmountField *field = nullptr;
    };

    struct Choice
    {
        POSProfile profile;
        std::vector<CashAmount> cashAmounts;
    };

    Task<> fetchProfiles();
    Choice choiceOf(const POSProfile &profile);
    const Choice *selectedChoice() const;
    Result<POSProfile> enteredProfile() const;
    Task<bool> startShift();
    Task<ValidationError> openOnServer();
    Task<ValidationError> setUpPrinting();

    std::shared_ptr<POSSessionManager> m_manager;
    PrinterService &m_printer;
    std::vector<Choice> m_choices;
    // Kept so that, when it cannot be stored, the next press does not open a second one.
    std::optional<POSOpenShift> m_openedShift;
    SelectorField m_profile;
    RecordListModel<CashAmount> m_cashAmounts;
    RoundedLoadingButtonController m_startButton;
    Observed<bool> m_isLoadingProfiles{this};
    Observed<bool> m_hasProfiles{this};
    Observed<QString> m_error{this};
    Observed<bool> m_isDownloading{this};
    Observed<double> m_downloadProgress{this};
    Observed<bool> m_isOpening{this};
};
