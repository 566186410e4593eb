// From starting the real program to its first frame.

#include "bench/measurement.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int starts = 5;

double timeStart(const QString &dataDirectory)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataDirectory);
    // The scene graph then reports each frame that it has drawn.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);

    const double elapsed = millisecondsOf([&] {
        client.start(QCoreApplication::applicationDirPath() + "/dodorav", {});
        for (QByteArray output; !output.contains("frame rendered"); output += client.readAll().toLower()) {
            if (!client.waitForReadyRead())
                throw std::runtime_error("The client drew no frame: " + output.toStdString());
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
