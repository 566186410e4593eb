// The POS session of one user at one site, and the gate that every POS feature is entered through.
#pragma once

#include "services/session/pos_context.h"

class POSSession;
class PrinterService;

class POSSessionManager : public POSContext, public std::enable_shared_from_this<POSSessionManager>
{
public:
    POSSessionManager(const Dependencies &dependencies, PrinterService &printer)
        : POSContext(dependencies), m_printer(printer)
    {}

    Task<bool> hasOpenShift() const;

    // Makes sure of an open shift and a session, then pushes the route with the std::shared_ptr<POSSession> and ends
    // when its page has closed. Ignored while an earlier call is still on its way to its page.
    Task<> navigateWithPosShift(QString route);

    // The session that is held, else a new one. The master data is downloaded first when forced or missing.
    Task<Result<std::shared_ptr<POSSession>>> ensureSessionOpened(bool forceReload);
    void closeSession() { m_currentSession.reset(); }

private:
    Task<std::shared_ptr<POSSession>> enter();

    PrinterService &m_printer;
    std::shared_ptr<POSSession> m_currentSession;
    bool m_isEntering = false;
};

// Keeps a manager, and so its session, until another user signs in or another site is used.
class POSSessionRegistry
{
public:
    POSSessionRegistry(const POSContext::Dependencies &dependencies, PrinterService &printer)
        : m_dependencies(dependencies), m_printer(printer)
    {}

    // Someone must be signed in.
    std::shared_ptr<POSSessionManager> manager();

private:
    POSContext::Dependencies m_dependencies;
    PrinterService &m_printer;
    std::shared_ptr<POSSessionManager> m_manager;
};
