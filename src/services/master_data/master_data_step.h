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
    // Up to 1; below 0 when the server's count grows.
    double progress = 0;
    // The number of records that were left at the first report.
    std::optional<qint64> total;
};
