// The till of a fault run: carries out the orders on its standard input until it is killed, or quit.
#pragma once

void serveFaultRun();
