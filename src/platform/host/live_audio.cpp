#include "platform/host/live_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "platform/host/program_exit.h"
#include "platform/host/signals.h"
#include "seam/ym3812.h"

namespace {

// Some 21 ms per device buffer at 48000 Hz. SDL takes a whole buffer from
// its queue at a time and plays silence for what the queue lacks.
const uint16_t DEVICE_BUFFER_SAMPLES = 1024;

// The backlog left in the device's queue after each wait: more than a
// device buffer, so that the device never runs dry while the program
// renders the next span (well under a millisecond), and small enough that
// the echo is not seen far ahead of the voice and a key silences the voice
// soon after the step ends, within the backlog and what the device or the
// sound server holds.
const uint64_t BACKLOG_MS = 30;

// PulseAudio (and PipeWire's server for it) hold a stream's latency, which
// SDL sets to one device buffer, and wake for each part of it played. With
// 10 ms buffers a reading cost the program and the server 2.7 times
// espeak-ng's CPU; at 50 ms, as espeak-ng's 45, the two cost less than
// espeak-ng and its server, and the voice still falls silent within 80 ms
// of the step's end. libpulse takes the latency from its environment; a
// user's own setting there is kept.
const char PULSE_LATENCY_MS[] = "50";

// Late by more than this (the program was stopped, or the terminal held it
// up), the wall clock is taken as it is instead of being caught up with.
const auto LONGEST_LAG = std::chrono::milliseconds(100);

// A device that stops taking samples does not hold the program's end.
const auto LONGEST_DRAIN = std::chrono::seconds(1);

const uint64_t NS_PER_MS = 1000000;

// The audio back ends print their own diagnostics on standard error while SDL
// tries them (ALSA several lines when there is no sound card). The program
// says what matters in one line of its own, so standard error is closed to
// them while the device is opened.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null_fd >= 0) {
            ::dup2(null_fd, STDERR_FILENO);
            ::close(null_fd);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// The resampler's output is of full scale 1, and may overshoot it.
int16_t to_sample(float value) {
    const float scaled = value * 32768.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32768.0f) return -32768;
    return static_cast<int16_t>(std::lrint(scaled));
}

}  // namespace

struct LiveAudio::Sdl {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&SDL_GetDefaultAudioInfo) GetDefaultAudioInfo;  // SDL 2.24 on; null before
};

LiveAudio::LiveAudio() = default;

LiveAudio::~LiveAudio() { close_device(); }

// The library stays loaded to the program's end, as SDL expects.
std::string LiveAudio::load_sdl() {
    void* const library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    auto sdl = std::make_unique<Sdl>();
    if (library == nullptr || !find(library, "SDL_InitSubSystem", sdl->InitSubSystem) ||
        !find(library, "SDL_QuitSubSystem", sdl->QuitSubSystem) || !find(library, "SDL_GetError", sdl->GetError) ||
        !find(library, "SDL_GetCurrentAudioDriver", sdl->GetCurrentAudioDriver) ||
        !find(library, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) ||
        !find(library, "SDL_CloseAudioDevice", sdl->CloseAudioDevice) ||
        !find(library, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) ||
        !find(library, "SDL_QueueAudio", sdl->QueueAudio) ||
        !find(library, "SDL_GetQueuedAudioSize", sdl->GetQueuedAudioSize) ||
        !find(library, "SDL_GetAudioDeviceStatus", sdl->GetAudioDeviceStatus)) {
        const char* reason = ::dlerror();
        return reason != nullptr ? reason : "libSDL2-2.0.so.0 lacks a function";
    }
    find(library, "SDL_GetDefaultAudioInfo", sdl->GetDefaultAudioInfo);
    sdl_ = std::move(sdl);
    return {};
}

bool LiveAudio::stopped() {
    if (stop_ == nullptr || !stop_->made()) return false;
    close_device();
    return true;
}

void LiveAudio::samples(const int16_t* data, size_t count) {
    if (stopped() || device_ == 0) return;
    if (resampler_) return queue(resampler_->resample(data, count));
    sdl_->QueueAudio(device_, data, static_cast<Uint32>(count * sizeof(int16_t)));
}

void LiveAudio::queue(const std::vector<float>& resampled) {
    device_samples_.resize(resampled.size());
    std::transform(resampled.begin(), resampled.end(), device_samples_.begin(), to_sample);
    sdl_->QueueAudio(device_, device_samples_.data(), static_cast<Uint32>(device_samples_.size() * sizeof(int16_t)));
}

void LiveAudio::register_written(uint64_t clock_ns, uint8_t reg, uint8_t) {
    // The probe writes the timer registers alone.
    if (!opened_ && (reg < REG_TIMER1 || reg > REG_TIMER_CONTROL)) open(clock_ns);
}

void LiveAudio::open(uint64_t clock_ns) {
    opened_ = true;
    std::string failure;
    {
        QuietStderr quiet;
        failure = load_sdl();
        if (failure.empty()) failure = open_device();
    }
    if (device_ == 0) {
        say("no audio device (" + failure + "); reading on without sound");
        start_wall_clock(clock_ns);
    } else {
        sdl_->PauseAudioDevice(device_, 0);
    }
}

// A sound server that names its rate (PulseAudio, PipeWire) gets the sound
// at that rate, resampled here by libsoxr, so that the server copies what
// it is given: resampling the chip's 49716 Hz there cost the server more
// than libsoxr costs the program. A device that names none takes the chip's
// rate. The threads that SDL starts leave the program's signals to the
// reading's thread.
std::string LiveAudio::open_device() {
    ::setenv("PULSE_LATENCY_MSEC", PULSE_LATENCY_MS, 0);
    const SignalsHeldBack held;  // SDL's threads start in both calls
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return sdl_->GetError();
    SDL_AudioSpec device{};
    device_rate_hz_ = SAMPLE_RATE_HZ;
    if (sdl_->GetDefaultAudioInfo != nullptr && sdl_->GetDefaultAudioInfo(nullptr, &device, 0) == 0 && device.freq > 0)
        device_rate_hz_ = static_cast<uint32_t>(device.freq);
    std::string failure;
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(device_rate_hz_);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_BUFFER_SAMPLES;
    if (std::strcmp(sdl_->GetCurrentAudioDriver(), "dummy") == 0)
        failure = "SDL's dummy driver plays nothing";
    else if ((device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) == 0)
        failure = sdl_->GetError();
    if (device_ == 0) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    if (device_ != 0 && device_rate_hz_ != SAMPLE_RATE_HZ)
        resampler_ = std::make_unique<Resampler>(SAMPLE_RATE_HZ, device_rate_hz_);
    return failure;
}

void LiveAudio::start_wall_clock(uint64_t clock_ns) {
    anchor_ = std::chrono::steady_clock::now();
    anchor_clock_ns_ = clock_ns;
}

void LiveAudio::pace(uint64_t clock_ns) {
    if (!opened_ || stopped()) return;
    // A device that fails while playing (unplugged, or its back end can no
    // longer write) is stopped by SDL, which then drops what is queued at
    // the device's rate without saying so.
    if (device_ != 0 && sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        say("the audio device stopped; reading on without sound");
        close_device();
        start_wall_clock(clock_ns);
    }
    if (device_ == 0) return pace_by_wall_clock(clock_ns);
    const Uint32 backlog_bytes = static_cast<Uint32>(device_rate_hz_ * BACKLOG_MS / 1000 * sizeof(int16_t));
    for (;;) {
        const Uint32 queued = sdl_->GetQueuedAudioSize(device_);
        if (queued <= backlog_bytes || caught_signal() != 0) return;
        const uint64_t excess_samples = (queued - backlog_bytes) / sizeof(int16_t);
        const uint64_t excess_ns = excess_samples * 1000000000u / device_rate_hz_ + 1;
        if (stop_ == nullptr) {
            sleep_ns(excess_ns);
        } else if (stop_->wait_until(std::chrono::steady_clock::now() + std::chrono::nanoseconds(excess_ns))) {
            close_device();
            return;
        }
    }
}

void LiveAudio::pace_by_wall_clock(uint64_t clock_ns) {
    const auto due = anchor_ + std::chrono::nanoseconds(clock_ns - anchor_clock_ns_);
    const auto now = std::chrono::steady_clock::now();
    if (now > due + LONGEST_LAG) {
        anchor_ = now;
        anchor_clock_ns_ = clock_ns;
    } else if (due > now && stop_ != nullptr) {
        stop_->wait_until(due);
    } else if (due > now) {
        sleep_ns(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(due - now).count()));
    }
}

// A finished reading plays out what is queued, with what the resampler still
// holds, and then two device buffers more, which SDL and the device have
// taken from the queue but not yet played.
void LiveAudio::finish(uint64_t, Ending ending) {
    if (device_ != 0 && ending == Ending::finished) {
        if (resampler_) queue(resampler_->drain());
        const auto give_up = std::chrono::steady_clock::now() + LONGEST_DRAIN;
        while (sdl_->GetQueuedAudioSize(device_) > 0 && caught_signal() == 0 &&
               std::chrono::steady_clock::now() < give_up)
            sleep_ns(NS_PER_MS);
        sleep_ns(2 * DEVICE_BUFFER_SAMPLES * 1000000000ull / device_rate_hz_);
    }
    close_device();
}

void LiveAudio::close_device() {
    if (device_ == 0) return;
    sdl_->CloseAudioDevice(device_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}
