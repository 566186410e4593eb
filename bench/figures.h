// The named numbers that the benchmarks report, and the targets they are held to.
#pragma once

#include "core/json.h"

// Both take a flat object of name to number.
void printFigures(const Json &figures);
void writeFigures(const Json &figures, const QString &path);

// The names of those that miss their targets.
QStringList missedFigures(const Json &figures);

Json readFigures(const QString &path);
