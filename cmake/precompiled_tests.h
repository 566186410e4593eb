// The third-party headers that nearly every test includes, compiled once.
#pragma once

#include "precompiled.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
