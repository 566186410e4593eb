// What the work on an order asks and tells the user. A screen that has closed meanwhile shows nothing.
#pragma once

#include "core/task.h"

#include <QString>

class SaleContext;
struct ApprovalOut;

Task<bool> confirmApprovalRequest(const SaleContext &context, const ApprovalOut &approval);
Task<bool> confirmStop(const SaleContext &context);
