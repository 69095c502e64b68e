// A sound or VGM file of a reading, made as fast as the page goes and saved
// as it is made. The reading is gone through twice: once without sound, for
// its length and its title (the file's name), and for a VGM log its header,
// which like a WAV's comes first and holds the length; then with the chip
// or the log, each piece written out as it comes and the reading waiting
// whenever the file's writer is behind.
import { compiled, renderReading } from './reading.js';
import { SAMPLE_RATE_HZ } from './chip.js';
import { FlacEncoders } from './flac_encoders.js';
import { fileName, saveFile } from './save.js';

export const FORMATS = {
    wav: { type: 'audio/wav' },
    flac: { type: 'audio/flac' },
    vgm: { type: 'application/octet-stream' },
};

// The samples written out at a time, as little-endian 16-bit bytes (as
// WebAssembly's memory holds them).
const PIECE_SAMPLES = 1 << 17;

// Why a file was not made, for the page to say: 'unread' (the reading read
// nothing: `made` says why, as renderReading's outcome), 'cancelled',
// 'vgmFull' (the reading is longer than a VGM log counts, 27 hours).
export class NotMade extends Error {
    constructor(reason, made = null) {
        super(reason);
        this.reason = reason;
        this.made = made;
    }
}

// The sound's encoder, put(bytes) getting the file's bytes in order:
// header() first, then push(samples), ready() resolving when it may take
// more, and finish(), resolving when all is put, with the header to write
// over the first once the totals are known (or null). A WAV's header comes
// from the measuring reading, a FLAC stream's with its totals from the
// program's own, of the same length.
async function encoder(format, measure, put) {
    if (format === 'flac') {
        const flac = new FlacEncoders((await compiled('flac.wasm')).module, put);
        return {
            header: () => measure.flacHeader(measure.samples, 0, 0),
            push: (piece) => flac.push(piece),
            ready: () => flac.ready(),
            async finish() {
                await flac.finish();
                return measure.flacHeader(measure.samples, flac.minFrameBytes, flac.maxFrameBytes);
            },
            close: () => flac.close(),
        };
    }
    return {
        header: () => measure.wavHeader,
        push: (piece) => put(new Uint8Array(piece.buffer, piece.byteOffset, piece.byteLength)),
        ready: () => Promise.resolve(),
        finish: async () => null,
        close: () => {},
    };
}

function checked(made) {
    if (made.startFound !== 0 || made.code === 1 || made.printed === 0) throw new NotMade('unread', made);
    return made;
}

// Makes and saves the file of `format` (a key of FORMATS) for the reading's
// options. onProgress({ stage: 'measuring'|'making', share, secondsLeft,
// name }) now and then; cancelled() true gives the file up. name(title)
// names the file from the text's title. Resolves with { name, bytes }.
export async function makeFile(format, options, { onProgress, cancelled, name }) {
    let file = null;
    let failure = null;
    const stopped = () => cancelled() || failure !== null;
    let vgmBytes = 0;
    const measure = checked(await renderReading(options, {
        vgm: format === 'vgm' ? (bytes) => (vgmBytes += bytes.length) : null,
        pace: (clock, share) => onProgress({ stage: 'measuring', share }),
        stopped,
    }));
    if (cancelled()) throw new NotMade('cancelled');
    if (measure.vgmFull) throw new NotMade('vgmFull', measure);
    const fileNamed = fileName(name(measure.title), format);
    const size = { wav: measure.wavHeader.length + 2 * measure.samples, flac: null, vgm: measure.vgmHeader?.length + vgmBytes };
    // FLAC's frames are at most a few bytes longer than the samples they hold.
    const most = size[format] ?? size.wav + measure.samples / 64 + 65536;
    file = await saveFile(fileNamed, FORMATS[format].type, size[format], most);
    let bytes = 0;
    const put = (data) => {
        bytes += data.length;
        file.write(data).catch((error) => {
            failure ??= error;
        });
    };
    const started = performance.now();
    const pace = async (clock) => {
        const share = clock / measure.samples;
        const seconds = (performance.now() - started) / 1000;
        onProgress({ stage: 'making', share, secondsLeft: (seconds * (1 - share)) / share, name: fileNamed });
        await Promise.all([file.ready(), sound?.ready()]).catch((error) => {
            failure ??= error;
        });
    };
    // The sound a piece at a time, to the encoder.
    const sound = format === 'vgm' ? null : await encoder(format, measure, put);
    const piece = new Int16Array(PIECE_SAMPLES);
    let filled = 0;
    const flush = () => {
        sound.push(piece.subarray(0, filled));
        filled = 0;
    };
    const samplesMade = (samples) => {
        for (let at = 0; at < samples.length;) {
            const take = Math.min(samples.length - at, PIECE_SAMPLES - filled);
            piece.set(samples.subarray(at, at + take), filled);
            filled += take;
            at += take;
            if (filled === PIECE_SAMPLES) flush();
        }
    };
    put(sound ? sound.header() : measure.vgmHeader);
    try {
        await renderReading(options, sound ? { sound: samplesMade, pace, stopped } : { vgm: put, pace, stopped });
        const head = sound && !cancelled() && failure === null ? (flush(), await sound.finish()) : null;
        if (cancelled()) throw new NotMade('cancelled');
        if (failure) throw failure;
        await file.close(head);
    } catch (error) {
        sound?.close();
        await file.abort();
        throw error;
    }
    return { name: fileNamed, bytes, seconds: measure.samples / SAMPLE_RATE_HZ };
}
