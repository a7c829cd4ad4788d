#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/WorkerPool.h"

TEST(WorkerPool, SparesAFewThreadsAndNoneOnOneOrTwoCores) {
  const std::pair<unsigned, int> table[] = {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 3}, {5, 4}, {16, 4}};
  for (auto [cores, workers] : table) EXPECT_EQ(engine::WorkerPool::WorkersFor(cores), workers) << cores;
}

// Every part of every job runs once, on a slot of its own range, and the job is finished when
// Run returns; the pool goes cleanly whether it worked or not.
TEST(WorkerPool, RunsEveryPartOnceBeforeRunReturns) {
  for (int workers : {0, 1, 3}) {
    SCOPED_TRACE(workers);
    engine::WorkerPool pool(workers);
    EXPECT_EQ(pool.Slots(), workers + 1);
    for (int round = 0; round < 200; ++round) {
      const int parts = round % 7 == 0 ? 1 : 45;
      std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
      std::atomic<bool> badSlot{false};
      pool.Run(parts, [&](int part, int slot) {
        if (slot < 0 || slot >= pool.Slots()) badSlot = true;
        runs[static_cast<size_t>(part)].fetch_add(1);
      });
      for (int p = 0; p < parts; ++p) ASSERT_EQ(runs[static_cast<size_t>(p)].load(), 1) << p;
      ASSERT_FALSE(badSlot);
    }
  }
  engine::WorkerPool idle(2);
}
