// A FLAC file of the chip's output, 16-bit mono at the chip's rate as the
// host's, made a frame at a time so that a reading of any length streams:
// lossless, so it decodes to the very samples of the WAV. Each frame of
// 4096 samples is a constant (the pauses), a fixed predictor of order 0-4
// with Rice-coded residuals in 2^0-2^4 partitions, or verbatim, whichever
// is smallest.
import { SAMPLE_RATE_HZ } from './chip.js';

const BLOCK = 4096;
const MAX_ORDER = 4;
const MAX_PARTITION_ORDER = 4;
const MAX_RICE = 14;  // 15 is the escape code

const CRC8 = new Uint8Array(256);
const CRC16 = new Uint16Array(256);
for (let i = 0; i < 256; ++i) {
    let c8 = i;
    let c16 = i << 8;
    for (let bit = 0; bit < 8; ++bit) {
        c8 = (c8 << 1) ^ (c8 & 0x80 ? 0x07 : 0);
        c16 = (c16 << 1) ^ (c16 & 0x8000 ? 0x8005 : 0);
    }
    CRC8[i] = c8 & 0xff;
    CRC16[i] = c16 & 0xffff;
}

// Bits, most significant first, into a buffer large enough for a frame.
class Bits {
    constructor(size) {
        this.bytes = new Uint8Array(size);
        this.clear();
    }

    clear() {
        this.at = 0;
        this.word = 0;  // bits not yet stored, at most 31
        this.count = 0;
    }

    put(value, width) {
        for (let left = width; left > 0;) {
            const take = Math.min(left, 24 - this.count);
            left -= take;
            this.word = (this.word << take) | ((value >>> left) & ((1 << take) - 1));
            this.count += take;
            while (this.count >= 8) {
                this.count -= 8;
                this.bytes[this.at++] = (this.word >>> this.count) & 0xff;
            }
            this.word &= (1 << this.count) - 1;
        }
    }

    zeros(count) {
        for (; count > 16; count -= 16) this.put(0, 16);
        this.put(0, count);
    }

    // Pads to a whole byte; the bytes so far.
    done() {
        if (this.count > 0) this.put(0, 8 - this.count);
        return this.bytes.subarray(0, this.at);
    }
}

// The residual of the fixed predictor of order `order` at sample i.
function residual(x, i, order) {
    switch (order) {
    case 0: return x[i];
    case 1: return x[i] - x[i - 1];
    case 2: return x[i] - 2 * x[i - 1] + x[i - 2];
    case 3: return x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3];
    default: return x[i] - 4 * x[i - 1] + 6 * x[i - 2] - 4 * x[i - 3] + x[i - 4];
    }
}

// The Rice parameter for `count` folded residuals summing to `sum`, and the
// bits they take with it.
function riceChoice(sum, count) {
    // The best is next to the base-2 logarithm of the mean.
    const near = sum > count ? Math.floor(Math.log2(sum / count)) : 0;
    let best = { k: 0, bits: Infinity };
    for (let k = Math.max(near - 1, 0); k <= Math.min(near + 1, MAX_RICE); ++k) {
        const bits = count * (k + 1) + Math.floor(sum / 2 ** k);
        if (bits < best.bits) best = { k, bits };
    }
    return best;
}

export class FlacEncoder {
    // totalSamples: the reading's length, for the stream's header.
    constructor(totalSamples) {
        this.total = totalSamples;
        this.frame = 0;
        this.block = new Int32Array(BLOCK);
        this.filled = 0;
        this.folded = new Uint32Array(BLOCK);
        this.bits = new Bits(BLOCK * 2 * 3 + 64);
    }

    // The stream's marker and its one metadata block, STREAMINFO (frame
    // sizes and MD5 unknown: zero).
    header() {
        const bits = new Bits(42);
        bits.put(0x664c6143, 32);  // "fLaC"
        bits.put(0x80, 8);         // the last metadata block, STREAMINFO
        bits.put(34, 24);
        bits.put(BLOCK, 16);
        bits.put(BLOCK, 16);
        bits.put(0, 24);
        bits.put(0, 24);
        bits.put(SAMPLE_RATE_HZ, 20);
        bits.put(0, 3);   // one channel
        bits.put(15, 5);  // 16 bits
        bits.put(Math.floor(this.total / 2 ** 32), 4);
        bits.put(this.total >>> 0, 32);
        bits.zeros(128);
        return bits.done().slice();
    }

    // Takes samples; put(bytes) gets each frame made (valid during the call).
    push(samples, put) {
        for (let at = 0; at < samples.length;) {
            const take = Math.min(samples.length - at, BLOCK - this.filled);
            this.block.set(samples.subarray(at, at + take), this.filled);
            this.filled += take;
            at += take;
            if (this.filled === BLOCK) put(this.encode(BLOCK));
        }
    }

    // The last, shorter frame.
    finish(put) {
        if (this.filled > 0) put(this.encode(this.filled));
    }

    encode(count) {
        this.filled = 0;
        const x = this.block;
        const bits = this.bits;
        bits.clear();
        bits.put(0xfff8, 16);  // sync, fixed block size
        bits.put(count === BLOCK ? 0b1100 : 0b0111, 4);
        bits.put(0, 4);      // the rate of STREAMINFO
        bits.put(0, 4);      // mono
        bits.put(0b100, 3);  // 16 bits
        bits.put(0, 1);
        this.frameNumber(bits);
        if (count !== BLOCK) bits.put(count - 1, 16);
        let crc8 = 0;
        for (let i = 0; i < bits.at; ++i) crc8 = CRC8[crc8 ^ bits.bytes[i]];
        bits.put(crc8, 8);
        this.subframe(x, count, bits);
        const frame = bits.done();
        let crc16 = 0;
        for (let i = 0; i < frame.length; ++i) crc16 = ((crc16 << 8) & 0xffff) ^ CRC16[(crc16 >>> 8) ^ frame[i]];
        bits.put(crc16, 16);
        this.frame += 1;
        return bits.done();
    }

    // The frame's number, in FLAC's UTF-8-like code.
    frameNumber(bits) {
        const n = this.frame;
        if (n < 0x80) return bits.put(n, 8);
        let tail = 1;
        while (n >= 2 ** (5 * tail + 6)) ++tail;
        bits.put(((0xff00 >> (tail + 1)) & 0xff) | (n >>> (6 * tail)), 8);
        for (let i = tail - 1; i >= 0; --i) bits.put(0x80 | ((n >>> (6 * i)) & 0x3f), 8);
    }

    subframe(x, count, bits) {
        let constant = true;
        for (let i = 1; i < count && constant; ++i) constant = x[i] === x[0];
        if (constant) {
            bits.put(0, 8);  // CONSTANT
            bits.put(x[0], 16);
            return;
        }
        const orders = Math.min(MAX_ORDER, count - 1);
        let order = 0;
        let least = Infinity;
        for (let o = 0; o <= orders; ++o) {
            let sum = 0;
            for (let i = orders; i < count; ++i) sum += Math.abs(residual(x, i, o));
            if (sum < least) [order, least] = [o, sum];
        }
        const folded = this.folded;
        for (let i = order; i < count; ++i) {
            const e = residual(x, i, order);
            folded[i] = e >= 0 ? 2 * e : -2 * e - 1;
        }
        const plan = this.partitions(folded, count, order);
        if (plan.bits + 16 * order >= 16 * count) {
            bits.put(0b00000010, 8);  // VERBATIM
            for (let i = 0; i < count; ++i) bits.put(x[i], 16);
            return;
        }
        bits.put(0b00010000 | (order << 1), 8);  // FIXED of this order
        for (let i = 0; i < order; ++i) bits.put(x[i], 16);
        bits.put(0, 2);  // 4-bit Rice parameters
        bits.put(plan.order, 4);
        const size = count >> plan.order;
        for (let p = 0, i = order; p < plan.ks.length; ++p) {
            const k = plan.ks[p];
            bits.put(k, 4);
            const low = (1 << k) - 1;
            for (const end = (p + 1) * size; i < end; ++i) {
                const u = folded[i];
                const q = u >>> k;
                // The quotient's zeros, its stop bit and the low bits at once
                // where they fit a put.
                if (q + 1 + k <= 24) {
                    bits.put((1 << k) | (u & low), q + 1 + k);
                } else {
                    bits.zeros(q);
                    bits.put(1, 1);
                    if (k > 0) bits.put(u, k);
                }
            }
        }
    }

    // The partition order and Rice parameters that take the fewest bits.
    partitions(folded, count, order) {
        let best = { bits: Infinity };
        for (let p = 0; p <= MAX_PARTITION_ORDER && count % (1 << p) === 0 && (count >> p) > order; ++p) {
            const size = count >> p;
            const ks = [];
            let total = 0;
            for (let part = 0; part < 1 << p; ++part) {
                let sum = 0;
                const start = part === 0 ? order : part * size;
                for (let i = start; i < (part + 1) * size; ++i) sum += folded[i];
                const { k, bits } = riceChoice(sum, (part + 1) * size - start);
                ks.push(k);
                total += 4 + bits;
            }
            if (total < best.bits) best = { order: p, ks, bits: total };
        }
        return best;
    }
}
