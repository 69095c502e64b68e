#include "platform/host/core_choice.h"
#include "seam/ym3812.h"

extern "C" {
#include <adplug/fmopl.h>
}

namespace {

// MAME's YM3812 keeps its own wave-select enable: with bit 5 of register
// 0x01 clear it plays sines and drops wave-select writes.
class MameCore : public SynthCore {
public:
    MameCore() : chip_(OPLCreate(OPL_TYPE_YM3812, CLOCK_HZ, SAMPLE_RATE_HZ)) {}
    ~MameCore() override { OPLDestroy(chip_); }
    MameCore(const MameCore&) = delete;
    MameCore& operator=(const MameCore&) = delete;

    void write(uint8_t reg, uint8_t value) override {
        OPLWrite(chip_, 0, reg);
        OPLWrite(chip_, 1, value);
    }

    void generate(int16_t* out, size_t count) override { YM3812UpdateOne(chip_, out, static_cast<int>(count)); }

private:
    FM_OPL* chip_;
};

}  // namespace

std::unique_ptr<SynthCore> make_mame_core() { return std::make_unique<MameCore>(); }
