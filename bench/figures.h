// The named numbers that the benchmarks report, and the targets they are held to.
#pragma once

#include "core/json.h"

// Both take a flat object of name to number.
void printFigures(const Json &figures);
void writeFigures(const Json &figures, const QString &path);

enum class Scale { Usual, Large };

// The names of those that miss their targets. After a run of every measurement at a scale, also those of that scale's
// targets that no measurement gave, which would otherwise pass unseen when a figure is renamed or a measurement drops
// it.
QStringList missedFigures(const Json &figures, std::optional<Scale> wholeRun = std::nullopt);

Json readFigures(const QString &path);
