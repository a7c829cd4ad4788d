#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that share out the parts of one job with the thread that asks: work whose
/// parts are independent (rows of a picture) takes a fraction of the wall time. Each part
/// runs once; which thread runs it changes nothing but the time. The threads sleep between
/// jobs and are joined when the pool goes.
class WorkerPool {
 public:
  /// `workers` threads beside the caller; 0: the caller runs every part itself.
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// What a machine of `cores` hardware threads spares: min(4, cores - 1), none on one or
  /// two cores (the caller's thread would only be taken from the rest of the game).
  static int WorkersFor(unsigned cores);
  /// WorkersFor the cores this process may use, or the environment variable VELMORRA_WORKERS
  /// (0 to 8) when set; always 0 in a web build without threads.
  static int DefaultWorkers();

  /// Threads that run parts: the workers and the caller.
  int Slots() const { return static_cast<int>(threads_.size()) + 1; }

  /// Runs job(part, slot) for every part in [0, parts) and returns when all have run. `slot`
  /// in [0, Slots()) names the thread running the part (0 the caller), for scratch memory
  /// of its own. The job must not throw.
  void Run(int parts, const std::function<void(int part, int slot)>& job);

 private:
  void Work(int slot);
  // Runs parts of job `round` until none is left; false parts of another round are never taken.
  void Drain(uint64_t round, const std::function<void(int, int)>& job, int parts, int slot);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  const std::function<void(int, int)>* job_ = nullptr;  // the current job, under the mutex
  int parts_ = 0;
  uint64_t round_ = 0;  // counts the jobs, so a worker wakes once per job
  bool stop_ = false;
  // The round in the high half and the next part to hand out in the low half: a worker that
  // wakes after its job was done cannot take a part of the next one.
  std::atomic<uint64_t> ticket_{0};
  std::atomic<int> done_{0};  // parts of the current job that have run
};

}  // namespace engine
