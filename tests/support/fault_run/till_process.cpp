/*
 * Runs the till as a child process and talks to it in lines of JSON. An order sends one line and
 * turns the event loop until read has seen the till's done or the process has ended, while other
 * lines go to the listener. Death by SIGKILL is an expected result of an order; any other end
 * throws.
 */
#include "support/fault_run/till_process.h"

#include "support/base/testing.h"

#include <QCoreApplication>

#include <csignal>

TillProcess::TillProcess(const QString &program, const QString &temporaryFolder, Listener listener)
    : m_listener(std::move(listener))
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporaryFolder);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setProgram(QCoreApplication::applicationDirPath() + '/' + program);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { read(); });
}

void TillProcess::start(const TillSetup &setup)
{
    m_process.start();
    if (!m_process.waitForStarted() || !order(TillWord::setUp, setup))
        throw std::runtime_error("The till did not start.");
}

bool TillProcess::order(const char *word, const nlohmann::json &value)
{
    // Cleared before sending, or the done of the previous order would end the wait at once.
    m_isDone = false;
    send(word, value);
    waitUntil([this] { return m_isDone || m_process.state() == QProcess::NotRunning; }, "the till");
    if (m_process.state() == QProcess::Running)
        return true;
    // On Unix, exitCode holds the signal's number after a crash exit.
    if (m_process.exitStatus() != QProcess::CrashExit || m_process.exitCode() != SIGKILL)
        throw std::runtime_error("The till ended by itself, with code " + std::to_string(m_process.exitCode())
                                 + ", at the order " + word);
    return false;
}

void TillProcess::send(const char *word, const nlohmann::json &value)
{
    m_process.write((nlohmann::json{{word, value}}.dump() + '\n').c_str());
}

void TillProcess::quit()
{
    send(TillWord::quit);
    waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, "the till to quit");
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
        throw std::runtime_error("The till did not quit as it should, with code "
                                 + std::to_string(m_process.exitCode()));
}

void TillProcess::kill()
{
    m_process.kill();
    // Waits for the end, so that the caller can start the process again straight away.
    m_process.waitForFinished();
}

void TillProcess::read()
{
    // A line that has arrived only in part stays in the buffer until its rest comes.
    while (m_process.canReadLine()) {
        const auto line = nlohmann::json::parse(m_process.readLine().toStdString());
        if (line.contains(TillWord::done))
            m_isDone = true;
        else
            m_listener(line.begin().key(), line.front());
    }
}
