// Fetches the picture of an item from the site.
#pragma once

#include "core/result.h"
#include "core/task.h"

class POSSession;

// Gives the path of the file that it wrote into the directory.
Task<Result<QString>> downloadPicture(std::shared_ptr<POSSession> session, QString url, QString directory,
                                      QString fallbackFileName);
