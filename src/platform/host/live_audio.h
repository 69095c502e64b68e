// The speakers: the chip's output through SDL2, at the rate of the sound
// server where it names one, else at the chip's own. The audio clock paces the reading:
// after each wait the program blocks until the device's queue is down to a
// small backlog, so the echo on the screen stays with the voice and nothing
// drifts over a whole book. Without an audio device, or when it stops during
// the reading, one line on standard error says so and the reading goes on
// silently, paced by the wall clock.
#ifndef FM_LUKIJA_LIVE_AUDIO_H
#define FM_LUKIJA_LIVE_AUDIO_H

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/resampler.h"

#include "platform/host/sink.h"
#include "platform/host/stop_request.h"

class LiveAudio : public HostSink {
public:
    LiveAudio();
    ~LiveAudio() override;
    LiveAudio(const LiveAudio&) = delete;
    LiveAudio& operator=(const LiveAudio&) = delete;

    bool takes_audio() const override { return true; }
    bool live() const override { return true; }
    void samples(const int16_t* data, size_t count) override;
    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) override;
    void pace(uint64_t clock_ns) override;
    void finish(uint64_t end_ns, Ending ending) override;

    // A stop asked from another thread (the speech-dispatcher module's
    // STOP): the device is closed at once, what it holds unplayed, and
    // nothing more is paced.
    void stop_on(const StopRequest& stop) { stop_ = &stop; }

private:
    bool stopped();
    // SDL2's audio functions. SDL2 and what it loads in turn (X11, Wayland,
    // PulseAudio, D-Bus: some forty libraries) take about 8 ms to load,
    // which every render to a file would spend for nothing, so the library
    // is loaded only when the speakers are first used.
    struct Sdl;
    // Each returns the reason when it fails, else an empty text.
    std::string load_sdl();
    std::string open_device();

    void open(uint64_t clock_ns);
    // The resampler's output, to the device's queue.
    void queue(const std::vector<float>& resampled);
    void start_wall_clock(uint64_t clock_ns);
    void pace_by_wall_clock(uint64_t clock_ns);
    void close_device();

    // The device is opened at the first write outside the timer registers,
    // when the chip that the probe found is set up for sound: a run that
    // finds no chip never touches it.
    bool opened_ = false;
    std::unique_ptr<Sdl> sdl_;
    uint32_t device_ = 0;  // an SDL_AudioDeviceID
    uint32_t device_rate_hz_ = 0;
    std::unique_ptr<Resampler> resampler_;  // when the device's rate is not the chip's
    std::vector<int16_t> device_samples_;   // the resampler's last output, for the queue

    // Without a device: the wall-clock time at which the card's clock stood
    // at anchor_clock_ns.
    std::chrono::steady_clock::time_point anchor_;
    uint64_t anchor_clock_ns_ = 0;

    const StopRequest* stop_ = nullptr;
};

#endif
