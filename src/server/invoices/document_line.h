// The lines and the customer of a document that the server keeps, and how such lines come back into a cart.
#pragma once

#include "core/result.h"
#include "domain/cart/cart_line.h"

#include <algorithm>
#include <functional>

class Wire;
struct POSCustomer;

// What the lines of an invoice, an order and a quotation all have.
struct DocumentLineOut
{
    // The item's code.
    QString id;
    QString title;
    QString lineId;
    double quantity = 0;
    // After the discount.
    double rate = 0;
    double priceListRate = 0;
    double discountAmount = 0;
    QString uom;
    QStringList invoiceOfferId;
    bool isGivenItem = false;
    QString itemId;
    std::optional<QString> discountedQuantityFrom;

    // Puts the document's figures on a line of the local item. The line then offers no other unit or item.
    void applyTo(CartLine &line) const;
};

void wireFields(Wire &wire, DocumentLineOut &line);

// The "customer" of an invoice or an order, which has no lists and no e-invoicing data.
void documentCustomerField(Wire &wire, POSCustomer &customer);

QString itemNotFoundError(const QString &itemCode);

// A cart line for each of a document's lines, made from the first local item of its code and then given to the
// document line's applyTo(). Fails when an item is missing.
template <typename Line, typename CodeOf>
Result<std::vector<CartLine>> toCartLines(const std::vector<Line> &documentLines, CodeOf codeOf,
                                          const std::vector<POSItem> &localItems,
                                          const std::vector<SalesTax> &salesTaxes, const TitledItem &currency)
{
    std::vector<CartLine> lines;
    for (const Line &documentLine : documentLines) {
        const QString &code = std::invoke(codeOf, documentLine);
        const auto item = std::ranges::find(localItems, code, &POSItem::id);
        if (item == localItems.end())
            return std::unexpected(itemNotFoundError(code));
        lines.push_back(CartLine::fromItem(*item, salesTaxes, currency, static_cast<int>(lines.size())));
        documentLine.applyTo(lines.back());
    }
    return lines;
}
