/*
 * Works out units, prices and stock for an item, and makes barcode numbers. moveStock() expects
 * base units, so callers convert with factorOf() first; a negative quantity is goods leaving,
 * which marks the serial as sold.
 */
#include "sandbox/shop/items.h"

namespace sandbox {

double Item::factorOf(const std::string &saleUnit) const
{
    if (saleUnit == unit)
        return 1;
    if (!packs.contains(saleUnit))
        throw Refusal{{id + " is not sold by the " + saleUnit, "الصنف " + id + " لا يباع بالوحدة " + saleUnit}};
    return packs.at(saleUnit);
}

double Item::priceOf(const std::string &batch) const
{
    return batch.empty() ? price : withId(batches, batch).price.value_or(price);
}

void Item::reprice(double newPrice)
{
    formerPrices.push_back(std::exchange(price, newPrice));
}

void Item::moveStock(double quantity, const std::string &batch, const std::string &serial)
{
    stock += quantity;
    if (!batch.empty())
        withId(batches, batch).quantity += quantity;
    if (!serial.empty())
        withId(serials, serial).isSold = quantity < 0;
}

std::string barcodeNumber(int n)
{
    const std::string digits = std::to_string(628'100'000'000LL + n);
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // For n = 1 the weighted sum is 26, so the check digit is 4. The outer remainder turns 10 into
    // 0.
    return digits + std::to_string((10 - sum % 10) % 10);
}

} // namespace sandbox
