// Starting a thread that a system may refuse: a container's process limit
// or `ulimit -v` (each thread's stack is address space) make the start fail
// with EAGAIN. The work then goes on with fewer threads, down to the
// reading's own, and the first refusal is said once for the run.
#ifndef FM_LUKIJA_THREAD_START_H
#define FM_LUKIJA_THREAD_START_H

#include <functional>
#include <thread>

// thread runs work; false, thread left as it was, when it cannot start.
bool start_thread(std::thread& thread, std::function<void()> work);

#endif
