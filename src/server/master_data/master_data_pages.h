// How the pages of the four master-data lists are read: items, prices, templates and customers.
#pragma once

#include "domain/master_data/customer_out.h"
#include "domain/master_data/item_out.h"
#include "domain/master_data/item_price_out.h"
#include "domain/master_data/template_out.h"

class Wire;

void wireFields(Wire &wire, BatchOut &batch);
void wireFields(Wire &wire, ItemOut &item);
void wireFields(Wire &wire, MasterItemDataOut &page);
void wireFields(Wire &wire, MasterItemPriceOut &page);
void wireFields(Wire &wire, MasterTemplatesOut &page);
void wireFields(Wire &wire, MasterCustomerDataOut &page);
