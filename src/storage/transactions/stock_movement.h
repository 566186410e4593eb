// What a transaction does to the local stock of its items, batches and serials.
#pragma once

class Connection;
struct POSTransaction;

// Quantities move in the item's default unit, and may go below zero. An item that is not stored is passed over.
namespace StockMovement {

// A sale takes its goods out; any other transaction brings them in.
void apply(Connection &db, const POSTransaction &transaction);

// A serial that a later transaction has moved again stays as that one left it.
void undo(Connection &db, const POSTransaction &transaction);

} // namespace StockMovement
