// A request to stop the reading, made on one thread and seen on another:
// the speech-dispatcher module's STOP, which the reading's thread takes as
// a key and its waits for the listener end at.
#ifndef FM_LUKIJA_STOP_REQUEST_H
#define FM_LUKIJA_STOP_REQUEST_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class StopRequest {
public:
    void make() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            made_ = true;
        }
        woken_.notify_all();
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        made_ = false;
    }
    bool made() const { return made_; }

    // Sleeps until the deadline or the request; true when it was made.
    bool wait_until(std::chrono::steady_clock::time_point deadline) const {
        std::unique_lock<std::mutex> lock(mutex_);
        return woken_.wait_until(lock, deadline, [this] { return made_.load(); });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable woken_;
    std::atomic<bool> made_{false};
};

#endif
