// The page's choices and the box's text, kept across a reload in the
// browser's local storage. A text longer than a million characters is not
// kept: the storage holds a few megabytes an origin, and writing so much at
// every pause in typing would cost the page more than it saves.
const KEY = 'fm-lukija';
export const LONGEST_KEPT_TEXT = 1000000;

export function loadSettings() {
    try {
        return JSON.parse(localStorage.getItem(KEY)) ?? {};
    } catch {
        return {};
    }
}

export function saveSettings(settings) {
    const kept = { ...settings };
    if ((kept.text ?? '').length > LONGEST_KEPT_TEXT) delete kept.text;
    try {
        localStorage.setItem(KEY, JSON.stringify(kept));
    } catch {
        // storage full or refused: the page works on without it
    }
}
