// One of the page's synthesis workers: synthesis.wasm rendering a segment
// of a reading from the state its start was taken at, as the host's worker
// threads render theirs; the samples go back, in the page's buffer, with
// the state the segment settled into and the one it ended in, for the
// page to check.
import { instantiate } from './synthesis.js';

let synthesis = null;

self.onmessage = ({ data }) => {
    if (data.module) {
        synthesis = instantiate(data.module);
        return;
    }
    const { start, writes, count, end } = data;
    let { samples } = data;
    const bytes = (at, length) => new Uint8Array(synthesis.memory.buffer, at, length);
    const writesAt = synthesis.synthesis_writes(count);
    bytes(synthesis.synthesis_start(), start.length).set(start);
    bytes(writesAt, writes.length).set(writes);
    const samplesAt = synthesis.synthesis_render(end);
    const length = synthesis.synthesis_sample_count();
    // The page's buffer, unless the segment is longer than it holds.
    if (samples.byteLength < 2 * length) samples = new ArrayBuffer(2 * length);
    new Int16Array(samples, 0, length).set(new Int16Array(synthesis.memory.buffer, samplesAt, length));
    const stateSize = synthesis.synthesis_state_size();
    const settled = bytes(synthesis.synthesis_settled(), stateSize).slice().buffer;
    const endState = bytes(synthesis.synthesis_end_state(), stateSize).slice().buffer;
    self.postMessage({ samples, count: length, settled, endState }, [samples, settled, endState]);
};
