// The lines of a loaded request: how the server's lines become the cart's, and how far each may be raised.
#pragma once

#include "screens/material_requests/request_lines.h"

#include <map>

// Fires a MaterialRequestChangedEvent for every change that the user makes.
class TransferLines : public RequestLines
{
public:
    TransferLines(Controller *parent, const MaterialRequestContext &context, AddItem addItem);

    // These fail when an item is not among the local ones.
    Task<Result<std::vector<CartLine>>> cartLinesOf(MaterialRequestDetails request);
    Task<Result<std::vector<CartLine>>> cartLinesOf(ValidateMaterialRequestOut validation);

    // The quantity that each line has now becomes its ceiling.
    void replace(std::vector<CartLine> lines);
    // Raises the item's line, or adds one whose ceiling is the stock on hand.
    Task<bool> addOrRaise(POSItem item);

    std::vector<MaterialRequestItemIn> toTransferItems() const;

private:
    Task<Result<std::vector<CartLine>>> oneUnitOfEach(QStringList itemCodes);
    ValidationError checkCeiling(const CartLinePtr &line, double quantity) const;

    POSSession &m_session;
    std::map<CartLinePtr, double> m_ceilings;
};
