// The header of a WAV file of the chip's output, 16-bit mono at the chip's
// rate: the canonical 44 bytes that the host's sound files have, before
// count samples.
import { SAMPLE_RATE_HZ } from './chip.js';

export const WAV_HEADER_BYTES = 44;

export function wavHeader(count) {
    const header = new DataView(new ArrayBuffer(WAV_HEADER_BYTES));
    const ascii = (at, text) => [...text].forEach((c, i) => header.setUint8(at + i, c.charCodeAt(0)));
    const dataBytes = count * 2;
    ascii(0, 'RIFF');
    header.setUint32(4, 36 + dataBytes, true);
    ascii(8, 'WAVE');
    ascii(12, 'fmt ');
    header.setUint32(16, 16, true);  // the format chunk's size
    header.setUint16(20, 1, true);   // PCM
    header.setUint16(22, 1, true);   // mono
    header.setUint32(24, SAMPLE_RATE_HZ, true);
    header.setUint32(28, SAMPLE_RATE_HZ * 2, true);  // bytes per second
    header.setUint16(32, 2, true);   // bytes per frame
    header.setUint16(34, 16, true);  // bits per sample
    ascii(36, 'data');
    header.setUint32(40, dataBytes, true);
    return new Uint8Array(header.buffer);
}
