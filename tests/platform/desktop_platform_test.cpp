/*
 * Checks settings, stored preferences and network probes against real files, environment variables
 * and a local socket. Each file test works in a temporary directory of its own.
 */
#include "platform/desktop/desktop_connectivity.h"
#include "platform/preferences.h"
#include "support/base/testing.h"

#include <QTcpServer>

using namespace std::chrono_literals;

TEST(DeploymentSettings, TheEnvironmentHoldsOverTheFile)
{
    const QTemporaryDir directory;
    QFile file(directory.filePath("dodorav.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first probe address carries its port. The second is an IPv6 address, whose last colon
    // must not be read as the start of a port, so it gets port 53.
    file.write("totp_prefix=FROMFILE\nprobe_primary=127.0.0.1:8710\nprobe_host=2001:db8::1\npolicy_site=a.example\n");
    file.close();

    qputenv("DODORAV_POLICY_SITE", "b.example");
    const auto settings = DeploymentSettings::load(file.fileName());
    // The variable belongs to the whole process and would otherwise reach later tests.
    qunsetenv("DODORAV_POLICY_SITE");

    EXPECT_EQ(settings.totpPrefix, "FROMFILE");
    EXPECT_EQ(settings.policySite, "b.example");
    EXPECT_EQ(settings.probePrimary, (ProbeAddress{"127.0.0.1", 8710}));
    EXPECT_EQ(settings.probeHost, (ProbeAddress{"2001:db8::1", 53}));
    // A key in neither source keeps its built-in default.
    EXPECT_EQ(settings.probeSecondary, DeploymentSettings().probeSecondary);
}

TEST(Preferences, AFailedWriteThrowsAndALaterOneCanSucceed)
{
    const QTemporaryDir directory;
    Preferences preferences(directory.path());
    // A directory with the file's name makes the write fail. Once it is gone, the same object must
    // be able to write again, and a new one reads the value back from disk.
    QDir(directory.path()).mkdir("preferences.ini");
    EXPECT_THROW(preferences.set("Site", "a"), std::runtime_error);

    QDir(directory.path()).rmdir("preferences.ini");
    preferences.set("Site", "b");
    EXPECT_EQ(Preferences(directory.path()).get("Site"), "b");
}

TEST(DesktopConnectivity, AProbeTellsAnOpenPortFromAClosedOne)
{
    DesktopConnectivity connectivity;
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    // The system picked a free port, so it has to be asked for. After `close` the same port
    // refuses the probe.
    const ProbeAddress address{resultOf(connectivity.lookUp("127.0.0.1")).value(), listener.serverPort()};

    EXPECT_TRUE(resultOf(connectivity.probe(address, 30s)));
    listener.close();
    EXPECT_FALSE(resultOf(connectivity.probe(address, 30s)));
}
