// The dialog that announces a new order and offers to print it.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class PrintingOptionsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY changed)

public:
    PrintingOptionsController(QString orderId, std::function<Task<>()> printOrder)
        : m_orderId(std::move(orderId)), m_printOrder(std::move(printOrder))
    {}

    QString title() const;
    bool isPrinting() const { return m_isPrinting; }

    // Closes the dialog when the print has ended, and it cannot be left before.
    Q_INVOKABLE void printOrder();
    void goBack() override;

private:
    Task<> printAndClose();

    QString m_orderId;
    std::function<Task<>()> m_printOrder;
    Observed<bool> m_isPrinting{this};
};
