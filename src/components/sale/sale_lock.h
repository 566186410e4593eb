// Keeps everything else away from the open sale for the length of an operation, however that ends.
#pragma once

#include "components/sale/sale_context.h"
#include "services/sale/sales_transaction_view_model.h"

// Take it before the operation first waits. It also stops the changes that were already on their way into the cart.
class SaleLock
{
public:
    explicit SaleLock(SaleContext &context) : m_sale(context.sale())
    {
        m_flags.start(context.isLocked);
        m_flags.start(m_sale->isLoading);
    }

private:
    SalePtr m_sale;
    LoaderScope m_flags;
};
