// A discount typed as an amount or as a percent of a base, each kept in step with the other.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

#include <optional>

class DiscountEntry : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)

public:
    enum class Limit { None, WholeBase };

    DiscountEntry(QObject *parent, Limit limit) : Controller(parent), m_limit(limit) {}

    // A negative amount is a price above the base, and shows as no discount. Its text is asFixed() of the shown
    // amount, which is the amount unless it has been rounded otherwise.
    void show(double base, double amount, std::optional<double> shownAmount = {});

    double base() const { return m_base; }
    // Not rounded to cents, as its text is.
    double amount() const { return m_amount; }
    QString amountText() const { return m_amountText; }
    QString percentText() const { return m_percentText; }

    // A text that is no number becomes "0.00". Of a base of 0 every amount is 0 percent.
    Q_INVOKABLE void setAmount(const QString &text);
    Q_INVOKABLE void setPercent(const QString &text);
    // These rewrite a field from the other, so that both agree to two decimals.
    Q_INVOKABLE void completeAmount() { setPercent(percentText()); }
    Q_INVOKABLE void completePercent() { setAmount(amountText()); }

signals:
    void edited();

private:
    QString percentTextOf(double amount) const;
    void take(double amount, QString amountText, QString percentText);

    Limit m_limit;
    double m_base = 0;
    double m_amount = 0;
    QString m_amountText;
    QString m_percentText;
};
