// One of the page's FLAC workers: the program's own frame encoder
// (flac.wasm) over a span of whole blocks at a time, as the host's encoder
// threads make theirs. The samples come moved from the page and go back
// with the frames, to be filled again.
let flac = null;

self.onmessage = ({ data }) => {
    if (data.module) {
        flac = new WebAssembly.Instance(data.module, {}).exports;
        flac._initialize?.();
        return;
    }
    const { samples, count, firstFrame } = data;
    new Int16Array(flac.memory.buffer, flac.flac_samples(), count).set(new Int16Array(samples, 0, count));
    const length = flac.flac_encode(count, firstFrame);
    const frames = new Uint8Array(flac.memory.buffer, flac.flac_frames(), length).slice().buffer;
    self.postMessage({ samples, frames, min: flac.flac_min_frame_bytes(), max: flac.flac_max_frame_bytes() },
                     [samples, frames]);
};
