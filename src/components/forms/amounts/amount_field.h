// The text and the value of a POSAmountWidget.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

struct AmountFieldOptions
{
    bool allowNegative = false;
    // The value while the text is no number.
    double nullValue = 0;
    // Decimals of a value that the owner sets.
    int radixCount = 2;
    // In place of "invalid_amount".
    QString validationMessage;
};

class AmountField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)

public:
    // Starts empty.
    explicit AmountField(Controller *parent, AmountFieldOptions options = {});

    double value() const { return m_value; }
    void setValue(double value);
    void clear() { reset({}, m_options.nullValue); }
    QString text() const { return m_text; }
    bool isValid() const;
    // Empty until the user has typed.
    QString errorText() const;

    Q_INVOKABLE void edit(const QString &text);
    // Rewrites the text as the value with two decimals.
    Q_INVOKABLE void submit();

signals:
    // The user changed the text.
    void edited(double value);

private:
    void reset(const QString &text, double value);

    AmountFieldOptions m_options;
    QString m_text;
    double m_value;
    bool m_hasTyped = false;
};
