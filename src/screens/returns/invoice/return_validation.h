// Has the server price the return, and forgets its answer as soon as a line changes.
#pragma once

#include "core/controller.h"
#include "core/task_lock.h"

class ReturnContext;
class ReturnReason;
struct DraftInvoiceOut;
struct POSItem;

// The requests go one after another, so that they all work on one draft. An answer to lines that have changed since
// gives only the draft's id.
class ReturnValidation : public Controller
{
    Q_OBJECT

public:
    ReturnValidation(Controller *parent, ReturnContext &context, ReturnReason &reason);

    bool isValidated() const { return m_isValidated; }
    bool isValidating() const { return m_pendingCount > 0; }

    Task<> validate();
    // For a return that the server already holds as it is.
    void markValidated() { m_isValidated = true; }
    void invalidate();

private:
    void onLinesChanged();
    Task<> requestInTurn(LatestRequest::Ticket request);
    void apply(const std::shared_ptr<const DraftInvoiceOut> &draft, const std::vector<POSItem> &localItems);

    ReturnContext &m_context;
    ReturnReason &m_reason;
    TaskLock m_turns;
    LatestRequest m_latest;
    Observed<int> m_pendingCount{this};
    Observed<bool> m_isValidated{this};
};
