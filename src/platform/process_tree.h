// A child process that takes everything it started with it when it is stopped, or when this program ends.
#pragma once

#include <QProcess>

class ProcessTree : public QProcess
{
public:
    ProcessTree();
    ~ProcessTree() override;

    // Kills them all. No signal is emitted from here on.
    void stop();

private:
    void adopt();

    // The process group or, on Windows, the handle of the job.
    qintptr m_group = 0;
};

bool isRunningAsRoot();
