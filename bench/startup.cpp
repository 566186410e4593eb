// From starting the real program to the first frame of its sign-in screen.

#include "bench/measurement.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int starts = 5;
// The client names each screen that it shows in its log, which also goes to the console.
constexpr QByteArrayView signInShown = "showing loginscreen";

double timeStart(const QString &dataDirectory)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataDirectory);
    // The scene graph then reports each frame that it has drawn: the loop that draws on the window's own thread does.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    environment.insert("QSG_RENDER_LOOP", "basic");
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);

    const double elapsed = millisecondsOf([&] {
        client.start(QCoreApplication::applicationDirPath() + "/dodorav", {});
        const auto isDrawn = [](const QByteArray &output) {
            const auto shown = output.indexOf(signInShown);
            return shown >= 0 && output.indexOf("frame rendered", shown) >= 0;
        };
        for (QByteArray output; !isDrawn(output); output += client.readAll().toLower()) {
            if (!client.waitForReadyRead())
                throw std::runtime_error("The client drew no sign-in screen: " + output.toStdString());
        }
    });
    client.kill();
    client.waitForFinished();
    return elapsed;
}

void startup(benchmark::State &state)
{
    const QTemporaryDir data;
    for (auto _ : state) {
        std::vector<double> times(starts);
        std::ranges::generate(times, [&] { return timeStart(data.path()); });
        state.counters["startup_ms"] = medianOf(times);
    }
}
WINDOW_MEASUREMENT(startup);

} // namespace
