// The user's text as the core asks for it, a piece at a time, so that a
// text of any size is never copied whole: the box's text as UTF-8, or a
// file's bytes as they are (the core decodes them as it decodes a file).
// Each reader has read(size), giving at most size bytes (none at the end),
// and share(), how much of the text has been read, 0 to 1.

// UTF-8 takes at most three bytes for a UTF-16 code unit.
const MOST_BYTES_PER_UNIT = 3;

export function typedText(text) {
    const encoder = new TextEncoder();
    let at = 0;
    return {
        read(size) {
            let end = Math.min(text.length, at + Math.floor(size / MOST_BYTES_PER_UNIT));
            // A surrogate pair stays whole, in this piece or the next.
            const last = text.charCodeAt(end - 1);
            if (end < text.length && last >= 0xd800 && last <= 0xdbff) end -= 1;
            const bytes = encoder.encode(text.substring(at, end));
            at = end;
            return bytes;
        },
        share: () => (text.length === 0 ? 1 : at / text.length),
    };
}

export function fileText(file) {
    const reader = file.stream().getReader();
    let pending = new Uint8Array(0);
    let done = 0;
    return {
        async read(size) {
            while (pending.length === 0) {
                const { value, done: ended } = await reader.read();
                if (ended) return pending;
                pending = value;
            }
            const piece = pending.subarray(0, size);
            pending = pending.subarray(piece.length);
            done += piece.length;
            return piece;
        },
        share: () => (file.size === 0 ? 1 : done / file.size),
    };
}
