#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"

/// A fresh runtime, pool and templates (with the creature companions), the fixture tables
/// and, when given, a map sheet of the test's own.
class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(const std::string& mapSheet = "");
  ~WorldTest() override;
  engine::Runtime& rt;
};
