/*
 * Creates the Qt application that the event loop needs, then serves the fault run.
 */
#include "support/fault_till/till_program.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    serveFaultRun();
}
