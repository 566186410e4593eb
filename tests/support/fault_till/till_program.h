// The till of a fault run: carries out the orders on its standard input until it is killed.
#pragma once

[[noreturn]] void serveFaultRun();
