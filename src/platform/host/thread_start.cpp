/*
 * Turns the exception of a refused thread start into a false return.
 */
#include "platform/host/thread_start.h"

#include <atomic>
#include <string>
#include <system_error>
#include <utility>

#include "platform/host/program_exit.h"

namespace {

std::atomic<bool> refusal_said{false};

}  // namespace

bool start_thread(std::thread& thread, std::function<void()> work) {
    try {
        // If thread is still joinable here, the assignment calls std::terminate.
        thread = std::thread(std::move(work));
        return true;
    } catch (const std::system_error& error) {
        // The atomic exchange gives false to one caller, so simultaneous refusals print once.
        if (!refusal_said.exchange(true))
            say(std::string("a thread could not start (") + error.code().message() + "); going on with fewer");
        return false;
    }
}
