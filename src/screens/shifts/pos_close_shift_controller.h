// Closing the shift: the count against the books, the server's closing, and its report. Accepted once it is closed.
#pragma once

#include "kit/buttons/rounded_loading_button_controller.h"
#include "kit/lists/record_list_model.h"
#include "server/shifts/shift_messages.h"
#include "services/session/shift_figures.h"

class Clipboard;
class POSSessionManager;
class PrinterService;

class POSCloseShiftController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY changed)
    Q_PROPERTY(bool showsFigures READ showsFigures NOTIFY changed)
    Q_PROPERTY(bool canCount READ canCount NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString openDate READ openDate NOTIFY changed)
    Q_PROPERTY(QString closeDate READ closeDate NOTIFY changed)
    Q_PROPERTY(QString shiftId READ shiftId NOTIFY changed)
    Q_PROPERTY(RecordList *methods READ methods CONSTANT)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)
    Q_PROPERTY(QString grandTotal READ grandTotal NOTIFY changed)
    Q_PROPERTY(QString expectedGrandTotal READ expectedGrandTotal NOTIFY changed)
    Q_PROPERTY(QString totalSoldItems READ totalSoldItems NOTIFY changed)
    Q_PROPERTY(RoundedLoadingButtonController *closeButton READ closeButton CONSTANT)

public:
    // The printer and the clipboard are kept by reference and must outlive the page; the manager
    // is shared, so it lives at least as long as the page does.
    POSCloseShiftController(std::shared_ptr<POSSessionManager> manager, PrinterService &printer, Clipboard &clipboard,
                            QString temporaryDirectory);

    bool isLoading() const { return m_isLoading; }
    // An empty id stands for no shift.
    bool hasShift() const { return !shiftId().isEmpty(); }
    bool showsFigures() const;
    bool canCount() const;
    QString error() const { return m_error; }
    QString openDate() const;
    QString closeDate() const;
    QString shiftId() const { return m_figures.shift.id; }
    // The pointer stays the same for the page's whole life, hence CONSTANT; new rows reach the
    // view through the model itself.
    RecordList *methods() { return &m_methods; }
    QString currencyId() const { return profile().currency.id; }
    QString currencyTitle() const { return profile().currency.title; }
    QString grandTotal() const;
    QString expectedGrandTotal() const;
    QString totalSoldItems() const { return asFixed(m_figures.totalSoldItems, 0); }
    RoundedLoadingButtonController *closeButton() { return &m_closeButton; }

    void load() override { start(initialize()); }
    void goBack() override;
    Q_INVOKABLE void countMethod(int row);
    Q_INVOKABLE void copyShiftId();

private:
    // A reference into m_figures, so it shows whatever that member holds at the time; copy what
    // must stay unchanged across a co_await during which the figures may be replaced.
    const POSProfile &profile() const { return m_figures.shift.profile; }
    Task<> initialize();
    Task<bool> readFigures();
    void showMethods();
    Task<> enterCount(int row);
    Task<bool> closeShift();
    Task<> closeOnServer();
    Task<bool> confirmClosing();
    Task<> printReport();
    // The text is taken by value because a coroutine can outlive the caller's string: the copy
    // lives in the coroutine's own frame across each suspension.
    Task<> leaveAfterWarning(QString warning);

    std::shared_ptr<POSSessionManager> m_manager;
    PrinterService &m_printer;
    Clipboard &m_clipboard;
    QString m_temporaryDirectory;
    // Shift id, currency and number of sold items are all read from here, so they change together
    // when it is replaced. It is a plain member, unlike the Observed ones below: storing new
    // figures does not by itself emit changed, to which those properties are bound.
    ShiftFigures m_figures;
    // Kept so that, when the shift cannot be marked here, the next press does not ask the server again.
    std::optional<POSCloseShiftOutputModel> m_closing;
    bool m_isShiftClosed = false;
    RecordListModel<POSShiftAmount> m_methods;
    RoundedLoadingButtonController m_closeButton;
    ControllerTimer m_leaving;
    Observed<bool> m_isLoading{this};
    Observed<bool> m_isClosing{this};
    Observed<QString> m_error{this};
};
