// The rules that hold for every test, with or without a window.
#pragma once

// Runs the tests. Each starts in English, and fails on a QML warning or on an exception that escapes a started task.
int runTests();
