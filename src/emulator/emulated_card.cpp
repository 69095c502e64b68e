#include "emulator/emulated_card.h"

void EmulatedCard::write(uint16_t port, uint8_t value) {
    clock_ns_ += BUS_ACCESS_NS;
    if (is_address_port(port))
        address_ = value;
    else if (is_address_port(static_cast<uint16_t>(port - 1)))
        write_register(address_, value);
}

void EmulatedCard::write_register(uint8_t reg, uint8_t value) {
    if (listener_) listener_(clock_ns_, reg, value);
    if (reg != REG_TIMER_CONTROL) {
        registers_[reg] = value;
        return;
    }
    update_timers();
    // With bit 7 set the write only clears the flags; masks and start bits
    // keep their values.
    if (value & TIMER_RESET_FLAGS) {
        status_flags_ = 0;
        return;
    }
    for (Timer& timer : timers_) {
        const bool start = (value & timer.start) != 0;
        if (start && !timer.running) timer.loaded_ns = clock_ns_;
        timer.running = start;
    }
    registers_[reg] = value;
}

// A timer counts up from its preset once per tick and flags its overflow
// past 0xFF unless it is masked; then it takes the preset again.
void EmulatedCard::update_timers() {
    for (Timer& timer : timers_) {
        if (!timer.running) continue;
        const uint64_t period_ns = (256u - registers_[timer.preset_reg]) * timer.tick_ns;
        const uint64_t elapsed_ns = clock_ns_ - timer.loaded_ns;
        if (elapsed_ns < period_ns) continue;
        if (!(registers_[REG_TIMER_CONTROL] & timer.mask)) status_flags_ |= timer.flag;
        timer.loaded_ns += elapsed_ns / period_ns * period_ns;
    }
}
