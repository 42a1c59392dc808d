#include "platform/workers.h"

#include <algorithm>

namespace piying::platform {
namespace {

// Past this many, a frame's bands are too few to share, and waking more costs more than it saves.
constexpr int kMostHelpers = 7;

}  // namespace

Workers& Workers::Shared() {
  // Not a Global: the threads hold nothing of a boot of the engine, and are kept for all of them.
  static Workers shared(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers));
  return shared;
}

Workers::Workers(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::Run(int count, const std::function<void(int)>& part, int threads) {
  const int helpers = std::min({Helpers(), count - 1, threads - 1});
  if (helpers <= 0) {
    for (int i = 0; i < count; ++i) part(i);
    return;
  }
  const std::lock_guard one(job_);
  {
    std::unique_lock lock(mutex_);
    // A helper that woke too late for the last job may still be looking at it.
    done_.wait(lock, [&] { return busy_ == 0; });
    part_ = &part;
    count_ = count;
    seats_ = helpers;
    next_ = 0;
    ++generation_;
  }
  for (int i = 0; i < helpers; ++i) wake_.notify_one();
  for (int i; (i = next_++) < count;) part(i);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
}

void Workers::Serve() {
  std::unique_lock lock(mutex_);
  for (unsigned seen = generation_;;) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
    if (stopping_) return;
    seen = generation_;
    // Woken without being asked, or too late.
    if (seats_ == 0) continue;
    --seats_;
    const auto* part = part_;
    const int count = count_;
    ++busy_;
    lock.unlock();
    for (int i; (i = next_++) < count;) (*part)(i);
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

}  // namespace piying::platform
