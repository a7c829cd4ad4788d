#include "engine/WorkerPool.h"

#include <algorithm>
#include <cstdlib>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

WorkerPool::WorkerPool(int workers) {
  // Slots start at 1 because Run uses slot 0 for the calling thread.
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { Work(i + 1); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int WorkerPool::WorkersFor(unsigned cores) {
  // Leaves a core for the caller: 4 cores give 3 workers, 8 give 4.
  return cores <= 2 ? 0 : static_cast<int>(std::min(4u, cores - 1));
}

int WorkerPool::DefaultWorkers() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;  // a web build without threads: starting one would throw
#endif
  // VELMORRA_WORKERS sets the number (0: draw on one thread), else the cores this process may
  // run on (a container or taskset may allow fewer than the machine has).
  if (const char* env = std::getenv("VELMORRA_WORKERS"); env && *env) {
    char* end = nullptr;
    const long n = std::strtol(env, &end, 10);
    if (end && *end == '\0' && n >= 0) return static_cast<int>(std::min(n, 8L));
  }
  unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) cores = CPU_COUNT(&allowed);
#endif
  return WorkersFor(cores);
}

void WorkerPool::Run(int parts, const std::function<void(int, int)>& job) {
  if (threads_.empty() || parts <= 1) {
    for (int i = 0; i < parts; ++i) job(i, 0);
    return;
  }
  uint64_t round;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    round = ++round_;
    job_ = &job;
    parts_ = parts;
    done_.store(0);
    // The round sits in the high 32 bits and the next part in the low ones.
    ticket_.store(round << 32);
  }
  wake_.notify_all();
  Drain(round, job, parts, 0);
  // The last parts are running on workers: they end soon, so wait without sleeping.
  while (done_.load(std::memory_order_acquire) < parts) std::this_thread::yield();
}

void WorkerPool::Drain(uint64_t round, const std::function<void(int, int)>& job, int parts,
                       int slot) {
  for (;;) {
    uint64_t t = ticket_.load();
    do {
      // A worker late from an earlier round sees a different round here and claims nothing.
      if ((t >> 32) != round || static_cast<int>(t & 0xFFFFFFFFu) >= parts) return;
    } while (!ticket_.compare_exchange_weak(t, t + 1));
    job(static_cast<int>(t & 0xFFFFFFFFu), slot);
    // Pairs with the acquire load in Run, making the part's writes visible to the caller.
    done_.fetch_add(1, std::memory_order_release);
  }
}

void WorkerPool::Work(int slot) {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    seen = round_;
    const std::function<void(int, int)>* job = job_;
    const int parts = parts_;
    lock.unlock();
    Drain(seen, *job, parts, slot);
    lock.lock();
  }
}

}  // namespace engine
