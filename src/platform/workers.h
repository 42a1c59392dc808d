// Threads kept for the program's life, to share out the parts of a job: the bands of a frame that
// is drawn in memory, or the pictures that a new map rasterises.
#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace piying::platform {

class Workers {
 public:
  // One for each core that the machine has besides this thread's, up to a few.
  static Workers& Shared();

  explicit Workers(int helpers);
  Workers(const Workers&) = delete;
  ~Workers();

  // Runs part(0) to part(count - 1), each once, on this thread and up to `threads` - 1 helpers,
  // and returns when all have returned. A part must not throw. One job runs at a time.
  void Run(int count, const std::function<void(int)>& part, int threads = INT_MAX);
  int Helpers() const { return static_cast<int>(threads_.size()); }

 private:
  void Serve();

  std::mutex job_, mutex_;
  std::condition_variable wake_, done_;
  // The job: its parts and how many, which of them is next, and how many helpers are at it.
  const std::function<void(int)>* part_ = nullptr;
  int count_ = 0, busy_ = 0, seats_ = 0;
  std::atomic<int> next_ = 0;
  unsigned generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace piying::platform
