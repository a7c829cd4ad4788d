#pragma once

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace engine {

/// Every engine test starts with a fresh runtime and template registry and leaves none behind.
class EngineTest : public ::testing::Test {
 protected:
  struct Fresh {
    Fresh() { Reset(); }
    ~Fresh() { Reset(); }
    static void Reset() {
      Runtime::ResetInstance();
      Templates::ResetInstance();
    }
  };
  Fresh fresh_;  // first member: resets before the references below are taken
  Runtime& rt = Runtime::Instance();
  Scene& scene = rt.StartScene();
};

}  // namespace engine
