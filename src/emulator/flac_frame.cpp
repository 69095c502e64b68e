#include "emulator/flac_frame.h"

#include <algorithm>

#include "seam/ym3812.h"

namespace {

const unsigned MAX_ORDER = 4;
const unsigned MAX_PARTITION_ORDER = 6;
// The largest parameter of 4-bit Rice coding; 15 is its escape code.
const unsigned MAX_RICE = 14;

// A residual of order 4 is at most 16 times a sample's magnitude: their sums
// over a block stay within 32 bits.
static_assert(uint64_t{FLAC_BLOCK_SAMPLES} * 16 * 32768 <= UINT32_MAX, "a block's residual sums overflow");

// FLAC's CRC-8 of the frame header (polynomial x^8 + x^2 + x + 1) and CRC-16
// of the whole frame (x^16 + x^15 + x^2 + 1), most significant bit first.
// The CRC-16 takes eight bytes a step: crc16[n][b] is the CRC of byte b
// followed by n zero bytes.
struct CrcTables {
    uint8_t crc8[256] = {};
    uint16_t crc16[8][256] = {};

    constexpr CrcTables() {
        for (unsigned i = 0; i < 256; ++i) {
            unsigned c8 = i;
            unsigned c16 = i << 8;
            for (int bit = 0; bit < 8; ++bit) {
                c8 = (c8 << 1) ^ (c8 & 0x80 ? 0x07 : 0);
                c16 = (c16 << 1) ^ (c16 & 0x8000 ? 0x8005 : 0);
            }
            crc8[i] = static_cast<uint8_t>(c8);
            crc16[0][i] = static_cast<uint16_t>(c16);
        }
        for (unsigned n = 1; n < 8; ++n)
            for (unsigned i = 0; i < 256; ++i)
                crc16[n][i] = static_cast<uint16_t>(crc16[n - 1][i] << 8) ^ crc16[0][crc16[n - 1][i] >> 8];
    }
};

constexpr CrcTables CRC;

uint16_t crc16(const uint8_t* bytes, size_t count) {
    const auto& table = CRC.crc16;
    unsigned crc = 0;
    for (; count >= 8; count -= 8, bytes += 8)
        crc = table[7][bytes[0] ^ crc >> 8] ^ table[6][bytes[1] ^ (crc & 0xFF)] ^ table[5][bytes[2]] ^
              table[4][bytes[3]] ^ table[3][bytes[4]] ^ table[2][bytes[5]] ^ table[1][bytes[6]] ^ table[0][bytes[7]];
    for (; count > 0; --count, ++bytes) crc = (crc << 8 & 0xFFFF) ^ table[0][crc >> 8 ^ *bytes];
    return static_cast<uint16_t>(crc);
}

// Bits, most significant first, gathered in a 64-bit word that goes out
// whole when it is full.
class BitWriter {
public:
    explicit BitWriter(uint8_t* out) : start_(out), out_(out) {}

    // The low `width` bits of value, 1 to 32 of them, the others clear.
    void put(uint32_t value, unsigned width) {
        if (used_ + width < 64) {
            word_ = word_ << width | value;
            used_ += width;
            return;
        }
        const unsigned fits = 64 - used_;
        used_ = width - fits;
        word_ = word_ << fits | static_cast<uint64_t>(value) >> used_;
        for (int shift = 56; shift >= 0; shift -= 8) *out_++ = static_cast<uint8_t>(word_ >> shift);
        word_ = value & ((uint64_t{1} << used_) - 1);
    }

    void zeros(unsigned count) {
        for (; count > 32; count -= 32) put(0, 32);
        if (count > 0) put(0, count);
    }

    // Pads to a whole byte and stores it: the bytes so far.
    size_t flush() {
        if (used_ % 8 != 0) put(0, 8 - used_ % 8);
        for (; used_ > 0; used_ -= 8) *out_++ = static_cast<uint8_t>(word_ >> (used_ - 8));
        word_ = 0;
        return static_cast<size_t>(out_ - start_);
    }

private:
    uint8_t* start_;
    uint8_t* out_;
    uint64_t word_ = 0;
    unsigned used_ = 0;
};

// The header's code for a block of count samples: the stream's block size
// is one that it names; a shorter last block's size follows the frame
// number, in 8 or 16 bits.
static_assert(FLAC_BLOCK_SAMPLES == 1152, "the header names another block size");
unsigned block_size_code(size_t count) {
    if (count == FLAC_BLOCK_SAMPLES) return 0b0011;
    return count <= 256 ? 0b0110 : 0b0111;
}

// Sync code, fixed block size, the rate in Hz after the frame number (the
// chip's is none that the header names, and any rate below 65536 Hz fits), mono, 16 bits; the frame number in
// FLAC's extension of UTF-8.
void put_frame_header(BitWriter& bits, size_t count, uint64_t number, uint32_t rate_hz) {
    const unsigned size_code = block_size_code(count);
    bits.put(0xFFF8, 16);
    bits.put(size_code, 4);
    bits.put(0b1101, 4);
    bits.put(0b0000, 4);
    bits.put(0b100, 3);
    bits.put(0, 1);
    if (number < 0x80) {
        bits.put(static_cast<uint32_t>(number), 8);
    } else {
        unsigned tail = 1;
        while (number >> (5 * tail + 6) != 0) ++tail;
        bits.put(((0xFF00u >> (tail + 1)) & 0xFF) | static_cast<uint32_t>(number >> (6 * tail)), 8);
        for (unsigned i = tail; i-- > 0;) bits.put(0x80 | static_cast<uint32_t>((number >> (6 * i)) & 0x3F), 8);
    }
    if (size_code == 0b0110) bits.put(static_cast<uint32_t>(count - 1), 8);
    if (size_code == 0b0111) bits.put(static_cast<uint32_t>(count - 1), 16);
    bits.put(rate_hz, 16);
}

// The residuals of each fixed predictor summed in magnitude over the block
// from its fifth sample, as FLAC's reference encoder chooses: the order with
// the least.
unsigned best_order(const int16_t* x, size_t count) {
    if (count <= MAX_ORDER) return 0;
    uint32_t sums[MAX_ORDER + 1] = {};
    for (size_t i = MAX_ORDER; i < count; ++i) {
        const int32_t e0 = x[i];
        const int32_t e1 = e0 - x[i - 1];
        const int32_t e2 = e0 - 2 * x[i - 1] + x[i - 2];
        const int32_t e3 = e0 - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3];
        const int32_t e4 = e0 - 4 * x[i - 1] + 6 * x[i - 2] - 4 * x[i - 3] + x[i - 4];
        sums[0] += static_cast<uint32_t>(e0 < 0 ? -e0 : e0);
        sums[1] += static_cast<uint32_t>(e1 < 0 ? -e1 : e1);
        sums[2] += static_cast<uint32_t>(e2 < 0 ? -e2 : e2);
        sums[3] += static_cast<uint32_t>(e3 < 0 ? -e3 : e3);
        sums[4] += static_cast<uint32_t>(e4 < 0 ? -e4 : e4);
    }
    return static_cast<unsigned>(std::min_element(sums, sums + MAX_ORDER + 1) - sums);
}

// The residuals of the predictor of the given order, folded to unsigned
// (0, -1, 1, -2 as 0, 1, 2, 3), from sample `order` on.
void fold_residuals(const int16_t* x, size_t count, unsigned order, uint32_t* folded) {
    auto fold = [](int32_t e) { return static_cast<uint32_t>(e) << 1 ^ static_cast<uint32_t>(e >> 31); };
    switch (order) {
    case 0:
        for (size_t i = 0; i < count; ++i) folded[i] = fold(x[i]);
        break;
    case 1:
        for (size_t i = 1; i < count; ++i) folded[i] = fold(x[i] - x[i - 1]);
        break;
    case 2:
        for (size_t i = 2; i < count; ++i) folded[i] = fold(x[i] - 2 * x[i - 1] + x[i - 2]);
        break;
    case 3:
        for (size_t i = 3; i < count; ++i) folded[i] = fold(x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3]);
        break;
    default:
        for (size_t i = 4; i < count; ++i)
            folded[i] = fold(x[i] - 4 * x[i - 1] + 6 * x[i - 2] - 4 * x[i - 3] + x[i - 4]);
        break;
    }
}

// How the residuals are coded: 2^order partitions, each with its Rice
// parameter, and the bits they take at most.
struct RicePlan {
    unsigned order = 0;
    unsigned parameters[1u << MAX_PARTITION_ORDER] = {};
    uint64_t bits = UINT64_MAX;
};

// The parameter for count residuals summing to sum, near the base-2
// logarithm of their mean, and the bits they take with it at most:
// count * (k + 1) + sum >> k, never less than their codes' length.
unsigned rice_parameter(uint64_t sum, size_t count, uint64_t* bits) {
    const unsigned near = sum > count ? 63 - static_cast<unsigned>(__builtin_clzll(sum / count)) : 0;
    unsigned best = 0;
    *bits = UINT64_MAX;
    // Residuals whose mean passes 2^15 would start past the highest
    // parameter, and try none.
    for (unsigned k = std::min(near > 0 ? near - 1 : 0, MAX_RICE); k <= std::min(near + 1, MAX_RICE); ++k) {
        const uint64_t taken = count * (k + 1) + (sum >> k);
        if (taken < *bits) {
            *bits = taken;
            best = k;
        }
    }
    return best;
}

// The partition order that takes the fewest bits: the sums of the finest
// partitions, merged pairwise for each coarser order.
RicePlan plan_partitions(const uint32_t* folded, size_t count, unsigned predictor_order) {
    unsigned finest = MAX_PARTITION_ORDER;
    while (finest > 0 && (count % (size_t{1} << finest) != 0 || (count >> finest) <= predictor_order)) --finest;
    uint64_t sums[1u << MAX_PARTITION_ORDER];
    const size_t size = count >> finest;
    for (size_t p = 0; p < (size_t{1} << finest); ++p) {
        uint64_t sum = 0;
        for (size_t i = p == 0 ? predictor_order : p * size; i < (p + 1) * size; ++i) sum += folded[i];
        sums[p] = sum;
    }
    RicePlan best;
    for (unsigned order = finest + 1; order-- > 0;) {
        const size_t partitions = size_t{1} << order;
        RicePlan plan;
        plan.order = order;
        plan.bits = 0;
        for (size_t p = 0; p < partitions; ++p) {
            uint64_t bits = 0;
            const size_t residuals = (count >> order) - (p == 0 ? predictor_order : 0);
            plan.parameters[p] = rice_parameter(sums[p], residuals, &bits);
            plan.bits += 4 + bits;
        }
        if (plan.bits < best.bits) best = plan;
        for (size_t p = 0; p < partitions / 2; ++p) sums[p] = sums[2 * p] + sums[2 * p + 1];
    }
    return best;
}

// On a copy of the writer, which stays in registers: the stores through its
// byte pointer could otherwise be the writer's own state, to be read back
// after each.
void put_residuals(BitWriter& writer, const uint32_t* folded, size_t count, unsigned predictor_order,
                   const RicePlan& plan) {
    BitWriter bits = writer;
    bits.put(0b00, 2);
    bits.put(plan.order, 4);
    const size_t size = count >> plan.order;
    for (size_t p = 0, i = predictor_order; p < (size_t{1} << plan.order); ++p) {
        const unsigned k = plan.parameters[p];
        bits.put(k, 4);
        const uint32_t low = (uint32_t{1} << k) - 1;
        for (const size_t end = (p + 1) * size; i < end; ++i) {
            const uint32_t u = folded[i];
            const uint32_t quotient = u >> k;
            // The quotient's zeros, its stop bit and the low bits in one
            // put where they fit.
            if (quotient + 1 + k <= 32) {
                bits.put(uint32_t{1} << k | (u & low), quotient + 1 + k);
            } else {
                bits.zeros(quotient);
                bits.put(uint32_t{1} << k | (u & low), k + 1);
            }
        }
    }
    writer = bits;
}

void put_subframe(BitWriter& bits, const int16_t* x, size_t count) {
    if (std::all_of(x + 1, x + count, [x](int16_t sample) { return sample == x[0]; })) {
        bits.put(0b00000000, 8);
        bits.put(static_cast<uint16_t>(x[0]), 16);
        return;
    }
    uint32_t folded[FLAC_BLOCK_SAMPLES];
    const unsigned order = best_order(x, count);
    fold_residuals(x, count, order, folded);
    const RicePlan plan = plan_partitions(folded, count, order);
    if (plan.bits + 6 + 16 * order >= 16 * count) {
        bits.put(0b00000010, 8);
        for (size_t i = 0; i < count; ++i) bits.put(static_cast<uint16_t>(x[i]), 16);
        return;
    }
    bits.put(0b00010000 | order << 1, 8);
    for (size_t i = 0; i < order; ++i) bits.put(static_cast<uint16_t>(x[i]), 16);
    put_residuals(bits, folded, count, order, plan);
}

}  // namespace

size_t flac_frame(const int16_t* samples, size_t count, uint64_t number, uint8_t* out, uint32_t rate_hz) {
    BitWriter bits(out);
    put_frame_header(bits, count, number, rate_hz);
    const size_t header_bytes = bits.flush();
    uint8_t crc8 = 0;
    for (size_t i = 0; i < header_bytes; ++i) crc8 = CRC.crc8[crc8 ^ out[i]];
    bits.put(crc8, 8);
    put_subframe(bits, samples, count);
    bits.put(crc16(out, bits.flush()), 16);
    return bits.flush();
}
