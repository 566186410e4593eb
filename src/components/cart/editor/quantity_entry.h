// The quantity of the line in the editor: typed freely, or stepped within its bounds.
#pragma once

#include "core/controller.h"
#include "core/result.h"

#include <QtQml/qqml.h>

#include <limits>

struct QuantityBounds
{
    // Minus stops here. A typed quantity below it stays as it is.
    double floor = 0;
    double maximum = std::numeric_limits<double>::infinity();
    bool isLocked = false;
};

class QuantityEntry : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)

public:
    using Controller::Controller;

    void setBounds(QuantityBounds bounds) { m_bounds = bounds; }
    void show(double quantity);

    QString text() const { return m_text; }
    bool isEnabled() const { return !m_bounds->isLocked; }
    // The error says why the text cannot be saved.
    Result<double> quantity() const;

    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();

signals:
    void edited();

private:
    void stepTo(double quantity);

    Observed<QuantityBounds> m_bounds{this};
    Observed<QString> m_text{this};
};
