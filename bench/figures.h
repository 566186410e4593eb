// The named numbers that the benchmarks report, and the targets they are held to.
#pragma once

#include "core/json.h"

// An object of name to number, and under "spreads" the spreads of those that have them, by name: each the least, the
// median and the most of its rounds, and how many there were.
void addFigure(Json &figures, const std::string &counter, double value);
void printFigures(const Json &figures);
void writeFigures(const Json &figures, const QString &path);

enum class Scale { Usual, Large };

// The names of those that miss their targets. After a run of every measurement at a scale, also those of that scale's
// targets that no measurement gave, which would otherwise pass unseen when a figure is renamed or a measurement drops
// it.
QStringList missedFigures(const Json &figures, std::optional<Scale> wholeRun = std::nullopt);

Json readFigures(const QString &path);
