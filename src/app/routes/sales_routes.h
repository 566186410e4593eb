// What the routes of every screen with a SalesTransactionController share.
#pragma once

#include "components/sale/sales_transaction_controller.h"

struct Composition;

SalesTransactionController::Dependencies saleDependencies(Composition &app, std::shared_ptr<POSSession> session);
