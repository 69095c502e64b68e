#include <memory>

#include "platform/host/core_choice.h"
#include "seam/ym3812.h"

extern "C" {
#include <adplug/nukedopl.h>
}

namespace {

// The OPL3 runs at 14.318 MHz / 288 = 49716 Hz, the YM3812's own rate at
// 3.58 MHz / 72, so one OPL3_Generate is one sample of the chip with no
// resampling. Only registers 0x00-0xFF are written, so register 0x105 keeps
// the core in its OPL2-compatible mode, in which both outputs carry the same
// mix.
class NukedCore : public SynthCore {
public:
    NukedCore() : chip_(std::make_unique<opl3_chip>()) { OPL3_Reset(chip_.get(), SAMPLE_RATE_HZ); }

    void write(uint8_t reg, uint8_t value) override { OPL3_WriteReg(chip_.get(), reg, value); }

    void generate(int16_t* out, size_t count) override {
        for (size_t i = 0; i < count; ++i) {
            int16_t frame[2];
            OPL3_Generate(chip_.get(), frame);
            out[i] = frame[0];
        }
    }

private:
    std::unique_ptr<opl3_chip> chip_;
};

}  // namespace

std::unique_ptr<SynthCore> make_nuked_core() { return std::make_unique<NukedCore>(); }
