#include "support/base/test_run.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

// OpenSSL allocates for itself when a handshake fails, and some of it may still be held by the TLS socket that Qt
// closes later, when the test has ended; our code never allocates through OpenSSL.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libcrypto.so\n";
}

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return runTests();
}
