/*
 * Mutes and fades the rendered samples according to the register writes behind them. Writes move
 * muted_ at once and queue each change; apply() later drains that queue into output_muted_, which
 * therefore lags behind. Fade state lives in members, so a fade can span several buffers.
 */
#include "emulator/clear_fade.h"

#include "seam/ym3812.h"

namespace {

bool keys_on(uint8_t reg, uint8_t value) {
    const bool channel_key = (reg & CHANNEL_GROUP_BITS) == REG_KEY_BLOCK_FNUM && (reg & CHANNEL_BITS) < CHANNEL_COUNT &&
                             (value & KEY_ON) != 0;
    const bool rhythm_key = reg == REG_RHYTHM && (value & RHYTHM_MODE) != 0 && (value & RHYTHM_KEY_BITS) != 0;
    return channel_key || rhythm_key;
}

}  // namespace

int16_t ClearFade::faded(int32_t last, uint64_t since, uint32_t length) {
    if (since >= length) return 0;
    // With last 1000, length 49 and since 12 this gives 1000 * 37 / 49 = 755.
    return static_cast<int16_t>(last * static_cast<int32_t>(length - since) / static_cast<int32_t>(length));
}

void ClearFade::write(uint64_t sample, uint8_t reg, uint8_t value) {
    // While muted only a key-on counts, so the clear's remaining zero writes change nothing.
    const bool muted = muted_ ? !keys_on(reg, value) : reg == REG_FIRST_CLEARED;
    if (muted == muted_) return;
    muted_ = muted;
    changes_.push_back({sample, muted});
}

void ClearFade::apply(int16_t* samples, size_t count, uint64_t first) {
    for (size_t i = 0; i < count;) {
        const uint64_t at = first + i;
        while (!changes_.empty() && changes_.front().sample <= at) {
            output_muted_ = changes_.front().muted;
            if (output_muted_) {
                muted_at_ = changes_.front().sample;
                fade_samples_ = FADE_SAMPLES;
            }
            changes_.pop_front();
        }
        size_t run = count - i;
        // Stops the run at the next change: first 100, count 50, change at 120 gives runs of 20
        // and 30.
        if (!changes_.empty() && changes_.front().sample - at < run)
            run = static_cast<size_t>(changes_.front().sample - at);
        if (!output_muted_) {
            last_ = samples[i + run - 1];
        } else {
            for (size_t j = i; j < i + run; ++j) samples[j] = faded(last_, first + j - muted_at_, fade_samples_);
        }
        i += run;
    }
}

void ClearFade::fade_out(uint64_t sample, int16_t last) {
    if (muted_) return;
    changes_.clear();  // written before the stop, which they no longer change
    muted_ = true;
    // Set here without queueing, so the next apply() already fades.
    output_muted_ = true;
    muted_at_ = sample;
    fade_samples_ = STOP_FADE_SAMPLES;
    last_ = last;
}
