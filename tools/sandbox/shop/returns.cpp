/*
 * Derives what is left of an invoice by going through the booked returns that point to it; no
 * running balance is kept on the invoice. returnedLines builds on returnableLines to check a
 * request, and refundLimit does the same sum in money. Drafts of returns therefore reserve
 * nothing.
 */
#include "sandbox/shop/returns.h"

namespace sandbox {

std::vector<SaleLine> returnableLines(const Shop &shop, const Sale &invoice)
{
    std::vector<SaleLine> lines = invoice.lines;
    for (const Sale &sale : shop.sales) {
        if (!sale.isBooked() || sale.returnAgainst != invoice.id)
            continue;
        for (const SaleLine &returned : sale.lines) {
            const auto sold = std::ranges::find(lines, returned.returnedLine, &SaleLine::id);
            if (sold != lines.end())
                sold->quantity -= returned.quantity;
        }
    }
    // The tolerance removes lines whose fractional quantities leave a tiny remainder instead of
    // exactly 0.
    std::erase_if(lines, [](const SaleLine &line) { return line.quantity < 1e-9; });
    return lines;
}

std::vector<SaleLine> returnedLines(const Shop &shop, const Sale &invoice, const std::vector<SaleLine> &requested)
{
    if (!invoice.isBooked() || requested.empty())
        throw Refusal{{"There is nothing to return", "لا يوجد ما يمكن إرجاعه"}};
    std::vector<SaleLine> left = returnableLines(shop, invoice);
    std::vector<SaleLine> lines;
    for (const SaleLine &wanted : requested) {
        const auto sold = std::ranges::find(left, wanted.returnedLine, &SaleLine::id);
        if (sold == left.end() || sold->item != wanted.item || sold->unit != wanted.unit || wanted.quantity <= 0
            || wanted.quantity > sold->quantity + 1e-9) {
            throw Refusal{{"That quantity of " + wanted.item + " cannot be returned against " + invoice.id,
                           "لا يمكن إرجاع هذه الكمية من " + wanted.item + " على الفاتورة " + invoice.id}};
        }
        SaleLine &line = lines.emplace_back(*sold);
        // The copy's id moves to returnedLine, which later links the return to the sold line. The
        // id left empty makes nameLines assign a new one.
        line.returnedLine = std::exchange(line.id, {});
        line.quantity = wanted.quantity;
        // Lets several requested lines draw on one sold line: with 5 left, 3 and then 3 more is
        // refused.
        sold->quantity -= wanted.quantity;
    }
    return lines;
}

double refundLimit(const Shop &shop, const Sale &invoice)
{
    // An invoice of 100 with 30 outstanding had 70 paid; a booked return of 50 leaves 20.
    double limit = invoice.grandTotal - invoice.outstanding;
    for (const Sale &sale : shop.sales) {
        if (sale.isBooked() && sale.returnAgainst == invoice.id)
            limit -= sale.grandTotal;
    }
    return rounded(std::max(limit, 0.0));
}

} // namespace sandbox
