// Brings a data folder to where a working day begins, by the client's own means: a shift open, the master data stored.
#pragma once

#include "domain/shifts/shift_models.h"

class Application;
struct Directories;

namespace sandbox {
class Server;
}

struct TillOptions
{
    QString user = "cashier";
    // Empty for the user's first.
    QString profile;
    double openingCash = 500;
};

// Signs in at the sandbox and stores the token and the features.
void signInAt(sandbox::Server &server, Application &application, const QString &userName);

// Opens the shift on the sandbox too, and forgets the requests. It signs nobody in. In a Journey:
//
//     prepareTill(server, machine.directories);
//     launchSignedIn();
POSOpenShift prepareTill(sandbox::Server &server, const Directories &directories, const TillOptions &options = {});
