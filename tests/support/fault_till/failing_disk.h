// Makes SQLite's writes in this process fail, by standing in for the system call beneath it, and makes the file refuse
// to mark sales as booked.
#pragma once

#include "support/fault_run/till_protocol.h"

// Replaces the earlier fault, and counts from 1 again. Only while no database is at work but in the background, whose
// writes it waits for.
void setDiskFault(const DiskFault &fault, const std::string &databasePath);

// Since the fault was set.
bool hasDiskFailed();
