#include "sandbox/shop/sales.h"

#include <cmath>

namespace sandbox {

double rounded(double amount)
{
    // The nudge lifts a half that binary fractions left just short; adding zero drops the sign of -0.
    return std::round(amount * 100 + std::copysign(1e-7, amount)) / 100 + 0.0;
}

double sumOf(const Amounts &amounts)
{
    double sum = 0;
    for (const auto &[name, amount] : amounts)
        sum += amount;
    return rounded(sum);
}

std::string amountText(double amount)
{
    return QString::number(rounded(amount), 'f', 2).toStdString();
}

} // namespace sandbox
