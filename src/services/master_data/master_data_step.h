// One of the five steps of a master-data download, as the user watches it.
#pragma once

#include <QString>

#include <optional>

enum class StepState { NotStarted, InProgress, Completed, Failed, Cancelled };

struct MasterDataStep
{
    QString title;
    // Whether `progress` means anything.
    bool updatesProgress = false;
    StepState state = StepState::NotStarted;
    // Why it failed; empty when a dialog has said so.
    QString message;
    // From 0 to 1; it stays at 0 while the server's count is above the first one.
    double progress = 0;
    // The number of records that were left at the first report.
    std::optional<qint64> total;
};
