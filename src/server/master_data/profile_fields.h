// How a POS profile's settings and lookups are read.
#pragma once

#include "domain/master_data/master_data_out.h"

class Wire;

void wireFields(Wire &wire, MasterDataOut &data);
