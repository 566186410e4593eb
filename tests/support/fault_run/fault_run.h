// A shop day on a till whose requests, disk and process fail, after which no sale may be lost or doubled.
#pragma once

#include <QStringList>

// The seed decides every step, and the request or the write that each fault strikes.
struct FaultRunOptions
{
    unsigned seed = 1;
    // The day goes on until it has had both.
    int sales = 0;
    int kills = 0;
    int powerCuts = 0;
    // The program beside this one that plays the till.
    QString till = "dodorav-fault-till";
};

struct FaultRunReport
{
    // What the cashier saw succeed.
    int sales = 0;
    int returns = 0;
    int offlineReturns = 0;
    int paymentEntries = 0;
    // Held first, in an earlier step.
    int resumedSales = 0;
    // With a line from a batch; with a serial.
    int batchSales = 0;
    int serialSales = 0;
    // The till was killed, and what it had written was kept.
    int kills = 0;
    // The machine lost its power, and with it what had not reached the disk.
    int powerCuts = 0;
    // On the server; and of those, with sales that the till had still to send.
    int closedShifts = 0;
    int closedWithUnsent = 0;

    // Seen to succeed, but neither on the server nor queued.
    int lost = 0;
    // Booked under two local ids.
    int doubled = 0;
    // Bookings repeated under one local id, or of one payment entry, which only the server can tell from the first.
    int resent = 0;
    // Booked, but the till never got the answer or died before it could write it down.
    int unconfirmed = 0;

    // Every broken rule. The day ends at the first check that finds one.
    QStringList findings;
};

FaultRunReport runFaultyDay(const FaultRunOptions &options);
