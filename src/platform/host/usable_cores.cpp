/*
 * Counts the processors the calling thread may run on, never fewer than one.
 */
#include "platform/host/usable_cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

unsigned usable_cores() {
    cpu_set_t cpus;
    if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&cpus), 1));
    // The call fails where the kernel's mask outgrows cpu_set_t; hardware_concurrency may return 0
    // when unknown.
    return std::max(std::thread::hardware_concurrency(), 1u);
}
