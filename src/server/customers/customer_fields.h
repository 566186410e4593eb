// How a whole customer is read, wherever the server sends one.
#pragma once

class Wire;
struct CustomerOut;

void wireFields(Wire &wire, CustomerOut &customer);
