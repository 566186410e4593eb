/*
 * Turns QML warnings and exceptions from started tasks into test failures, and gives each test the
 * same language to start in. runTests() installs the message handler and the listener before
 * GoogleTest starts.
 */
#include "support/base/test_run.h"

#include "core/localizations.h"
#include "support/base/testing.h"

#include <cstdio>

namespace {

void failOnQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The context may lack a file name, as in release builds, so the text is searched too.
    const bool isFromQml = message.contains("qrc:") || message.contains(".qml")
                           || QString(context.file).endsWith(".qml") || message.startsWith("QQ");
    if (isFromQml && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

class FreshStart : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo &) override
    {
        AppLocalizations::instance().setLanguage("en");
        setTaskFailureHandler(
            [](const std::exception &exception) { ADD_FAILURE() << "A task threw: " << exception.what(); });
    }

    // Delivers what the test left in the event queue, so that it does not reach the next one.
    void OnTestEnd(const testing::TestInfo &) override { processEvents(); }
};

} // namespace

int runTests()
{
    qInstallMessageHandler(failOnQmlWarning);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
