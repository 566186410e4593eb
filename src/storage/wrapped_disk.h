// A disk for SQLite that writes through another, for those that add to what some of its methods do.
#pragma once

#include <sqlite3.h>

// The first member of such a disk's file. The other disk's file follows in the memory that SQLite gives for it.
struct WrappedFile
{
    sqlite3_file base;
    sqlite3_file *system;
};

inline WrappedFile &wrappedOf(sqlite3_file *file)
{
    return *reinterpret_cast<WrappedFile *>(file);
}

inline sqlite3_file *systemFile(sqlite3_file *file)
{
    return wrappedOf(file).system;
}

inline const sqlite3_io_methods &systemMethods(sqlite3_file *file)
{
    return *systemFile(file)->pMethods;
}

// Each passes the call on to the other disk's file. A disk replaces those that do more.
sqlite3_io_methods passingMethods();
