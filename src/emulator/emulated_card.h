// An AdLib / Sound Blaster card as the core's port operations see it: port
// decoding, the YM3812's register file, its two timers and status register,
// and one virtual clock that every port access and every wait advances.
#ifndef FM_LUKIJA_EMULATED_CARD_H
#define FM_LUKIJA_EMULATED_CARD_H

#include <array>
#include <cstdint>
#include <functional>

#include "emulator/sample_clock.h"
#include "seam/ym3812.h"

class EmulatedCard {
public:
    // One ISA I/O cycle at 8 MHz with the usual wait states is close to 1 us,
    // the unit the driver counts its recovery reads in.
    static constexpr uint64_t BUS_ACCESS_NS = 1000;

    // Called for every register write that reaches the chip, with the time on
    // the virtual clock at which it lands.
    using RegisterListener = std::function<void(uint64_t clock_ns, uint8_t reg, uint8_t value)>;

    // Every register write waits out its recovery in reads, so a read is
    // kept short.
    uint8_t read(uint16_t port) {
        clock_ns_ += BUS_ACCESS_NS;
        return is_address_port(port) ? status() : FLOATING_BUS;
    }
    void write(uint16_t port, uint8_t value);

    // Time passing without a bus access: the speech's waits, the probe's wait.
    void advance_ns(uint64_t ns) { clock_ns_ += ns; }

    uint64_t clock_ns() const { return clock_ns_; }
    uint64_t clock_sample() const { return sample_at(clock_ns_); }
    // The sample period that time ns on the clock falls in.
    static uint64_t sample_at(uint64_t ns) { return sample_period_at(ns, SAMPLE_RATE_HZ); }
    uint8_t reg(uint8_t index) const { return registers_[index]; }
    void set_register_listener(RegisterListener listener) { listener_ = std::move(listener); }

private:
    struct Timer {
        uint64_t tick_ns;
        uint8_t preset_reg;
        uint8_t flag;  // its status bit
        uint8_t mask;  // its mask and start bits in the timer control register
        uint8_t start;
        bool running = false;
        uint64_t loaded_ns = 0;  // when the counter last took the preset
    };

    // The card is an AdLib and a Sound Blaster Pro or 16 at the factory base
    // in one: its OPL2 answers at 0x388/0x389, at base/base+1 and again at
    // base+8/base+9. Nothing else is decoded: an empty ISA bus reads 0xFF and
    // swallows writes.
    static constexpr uint8_t FLOATING_BUS = 0xFF;

    static bool is_address_port(uint16_t port) {
        return port == ADLIB_PORT || port == FACTORY_BLASTER_BASE || port == FACTORY_BLASTER_BASE + BLASTER_FM_MIRROR;
    }
    // The timers are evaluated when they can be seen: at a status read and
    // before register 0x04 changes.
    uint8_t status() {
        if (timers_[0].running || timers_[1].running) update_timers();
        const uint8_t irq = (status_flags_ != 0) ? STATUS_IRQ : 0;
        return static_cast<uint8_t>(irq | status_flags_ | STATUS_IDLE_BITS);
    }
    void write_register(uint8_t reg, uint8_t value);
    void update_timers();

    uint64_t clock_ns_ = 0;
    std::array<uint8_t, 256> registers_{};
    uint8_t address_ = 0;
    uint8_t status_flags_ = 0;
    std::array<Timer, 2> timers_{{{TIMER1_TICK_NS, REG_TIMER1, STATUS_TIMER1, TIMER1_MASK, TIMER1_START},
                                  {TIMER2_TICK_NS, REG_TIMER2, STATUS_TIMER2, TIMER2_MASK, TIMER2_START}}};
    RegisterListener listener_;
};

#endif
