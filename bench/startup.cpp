// From starting the real program to the first frame of its sign-in screen.

#include "bench/measurement.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int starts = 5;
// The client names each screen that it shows in its log, which also goes to the console.
constexpr QByteArrayView signInShown = "showing loginscreen";

// Where the first line after the position that ends in the text begins, or -1. Other lines of the loop begin with it.
qsizetype lineAfter(const QByteArray &output, QByteArrayView text, qsizetype from)
{
    for (qsizetype at = output.indexOf(text, from); at >= 0; at = output.indexOf(text, at + 1)) {
        const qsizetype end = at + text.size();
        if (end < output.size() && (output[end] == '\n' || output[end] == '\r'))
            return at;
    }
    return -1;
}

double timeStart(const QString &dataDirectory)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataDirectory);
    // The loop that draws on a thread of its own, as on a till, then reports when it takes the window's scene and when
    // it has drawn it.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.renderloop=true");
    environment.insert("QSG_RENDER_LOOP", "threaded");
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);

    const double elapsed = millisecondsOf([&] {
        client.start(QCoreApplication::applicationDirPath() + "/dodorav", {});
        // A frame that was taken before the screen was shown may still be drawn after it.
        const auto isDrawn = [](const QByteArray &output) {
            const auto shown = output.indexOf(signInShown);
            const auto taken = shown < 0 ? -1 : lineAfter(output, "rt - sync", shown);
            return taken >= 0 && output.indexOf("rt - rendering done", taken) >= 0;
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
        const Spread spread = Spread::of(times);
        setFigure(state, "startup_ms", spread.median, spread);
    }
}
WINDOW_MEASUREMENT(startup);

} // namespace
