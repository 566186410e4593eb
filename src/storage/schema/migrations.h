// The steps that bring a file of an earlier version of the program to the current layout.
#pragma once

class Connection;

// Changes the layout of version `start` into that of the next one.
void migrateFrom(Connection &db, int start);
