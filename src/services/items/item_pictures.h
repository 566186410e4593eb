// Fetches an item's picture from the site, as the signed-in user.
#pragma once

#include "core/result.h"
#include "core/task.h"

class POSContext;

// Gives the path of the file that it wrote into the directory.
Task<Result<QString>> downloadItemPicture(const POSContext &context, QString url, QString directory,
                                          QString fallbackFileName);
