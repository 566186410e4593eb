// Works the screens of a till through the steps of a day, and presses every button that completes something twice.
#pragma once

#include "domain/transactions/transaction_type.h"
#include "support/fault_run/till_protocol.h"

#include <QObject>

#include <functional>

class Controller;
class SalesTransactionController;
struct HeadlessTill;

class Cashier
{
public:
    using Say = std::function<void(const char *word, const nlohmann::json &value)>;

    // Opens the sales screen, once the till has done as many steps.
    Cashier(HeadlessTill &till, int stepsDone, Say say);

    void perform(const Step &step);

private:
    void openSales(TransactionType type = TransactionType::Sales);
    void leaveSales();
    bool startSale(const Step &step);
    bool ringUp(const Step &step);
    bool resume(const Step &step);
    void checkOut(const Step &step);
    void takeOfflineReturn(const Step &step);
    void takeReturn(const Step &step);
    void takeDeposit(const Step &step);
    // Counts the drawer, closes the shift and opens the next one. A till that died in between opens it when it starts.
    void closeShift(const Step &step);
    // Says so the moment that the screen shows success, for as long as the result is kept.
    [[nodiscard]] std::unique_ptr<QObject> watch(Controller &screen, std::function<bool()> hasSucceeded);

    HeadlessTill &m_till;
    int m_stepsDone;
    Say m_say;
    std::shared_ptr<SalesTransactionController> m_sales;
};
