// The page's words in Finnish and in English: Finnish unless the browser
// puts English before it among the languages it asks for.
const FI = {
    lang: 'fi',
    about: 'Suomea ääneen Yamaha YM3812 (OPL2) -piirillä, AdLib- ja Sound Blaster -korttien FM-piirillä: '
        + 'jokaiselle kirjaimelle oma FM-soitin, emuloituna näyte näytteeltä. Mikä tahansa näppäin pysäyttää lukemisen.',
    text: 'Teksti',
    book: 'Tallennettu kirja, Joona',
    own: 'Tämä teksti:',
    file: 'Tiedosto:',
    noFile: 'ei valittu',
    textBox: 'Luettava teksti',
    placeholder: 'Kirjoita tai liitä tähän suomenkielistä tekstiä, tai pudota tähän tekstitiedosto.',
    open: 'Avaa tiedosto…',
    rate: 'Nopeus',
    gain: 'Voimakkuus (dB)',
    from: 'Alku (luku:jae tai kappale:virke)',
    read: 'Lue',
    stop: 'Pysäytä',
    pause: 'Tauko',
    resume: 'Jatka',
    paused: 'Tauolla. Jatka jatkaa samasta kohdasta.',
    rateNumber: 'Nopeus prosentteina',
    invalid: 'Arvo ei kelpaa.',
    wav: 'Lataa WAV',
    flac: 'Lataa FLAC',
    vgm: 'Lataa VGM',
    cancel: 'Peruuta',
    screen: 'Näyttö',
    loading: 'Ladataan…',
    ready: 'Valmis.',
    loadFailed: (why) => `Sivu ei latautunut: ${why}`,
    starting: 'Ääntä käynnistetään…',
    reading: 'Luetaan. Näppäin pysäyttää.',
    over: 'Luettu loppuun.',
    stopped: 'Pysäytetty.',
    noChip: 'Piiri ei vastannut.',
    noSound: (why) => `Ei ääntä: ${why}. Lataukset toimivat silti.`,
    readFailed: (why) => `Lukeminen epäonnistui: ${why}`,
    typeFirst: 'Kirjoita tai liitä ensin teksti.',
    chooseFile: 'Valitse ensin tiedosto.',
    nothingReadable: 'Tekstissä ei ole mitään luettavaa: vain latinalaiset kirjaimet ja numerot luetaan.',
    bad: {
        rate: (rate) => `Nopeus ”${rate}” ei kelpaa: kirjoita kokonaisluku 50–400.`,
        gain: (gain) => `Voimakkuus ”${gain}” ei kelpaa: kirjoita desibelit väliltä −40…+20, esimerkiksi −6 tai 2,5.`,
        from: (from) => `Alku ”${from}” ei kelpaa: kirjoita luku tai luku:jae, esimerkiksi 2 tai 2:5.`,
    },
    noStart: (from) => `Tekstissä ei ole kohtaa ${from}.`,
    noParagraph: (from) => `Tekstissä ei ole kappaletta ${from}.`,
    goOn: (from) => `Jatka kohdasta ${from}`,
    measuring: (kind, share) => `${kind}-tiedosto: tekstiä käyty läpi ${share} %…`,
    making: (name, share, left) => `Tehdään ${name}: ${share} % valmiina, aikaa jäljellä ${left}.`,
    saved: (name, size) => `${name} on tallennettu: ${size}.`,
    cancelled: 'Lataus peruttiin.',
    saveFailed: (why) => `Tiedoston tekeminen epäonnistui: ${why}`,
    noSaving: 'Tiedostoa ei voi tallentaa: sivun service worker puuttuu. Lataa sivu uudelleen.',
    fileFailed: (name, why) => `Tiedostoa ${name} ei voitu lukea: ${why}`,
    notText: (name, kind) => `${name} ei ole tekstiä: ${kind === 1 ? 'siinä on NUL-tavuja' : 'se on enimmäkseen ohjausmerkkejä'}.`,
    minutes: (m, s) => (m > 0 ? `${m} min ${s} s` : `${s} s`),
};

const EN = {
    lang: 'en',
    about: 'Finnish read aloud by a Yamaha YM3812 (OPL2), the FM chip of AdLib and Sound Blaster cards: '
        + 'one FM instrument per letter, emulated sample for sample. Any key stops the reading.',
    text: 'Text',
    book: 'The stored book, Joona',
    own: 'This text:',
    file: 'The file:',
    noFile: 'none chosen',
    textBox: 'Text to read',
    placeholder: 'Type or paste Finnish text here, or drop a text file here.',
    open: 'Open a file…',
    rate: 'Rate',
    gain: 'Gain (dB)',
    from: 'Start (chapter:verse or paragraph:sentence)',
    read: 'Read',
    stop: 'Stop',
    pause: 'Pause',
    resume: 'Resume',
    paused: 'Paused. Resume goes on from the same point.',
    rateNumber: 'Rate in percent',
    invalid: 'The value is not one the program takes.',
    wav: 'Download WAV',
    flac: 'Download FLAC',
    vgm: 'Download VGM',
    cancel: 'Cancel',
    screen: 'Screen',
    loading: 'Loading…',
    ready: 'Ready.',
    loadFailed: (why) => `The page could not load: ${why}`,
    starting: 'Starting the sound…',
    reading: 'Reading. A key stops it.',
    over: 'The reading is over.',
    stopped: 'Stopped.',
    noChip: 'No chip answered.',
    noSound: (why) => `No sound: ${why}. The downloads still work.`,
    readFailed: (why) => `The reading failed: ${why}`,
    typeFirst: 'Type or paste a text first.',
    chooseFile: 'Choose a file first.',
    nothingReadable: 'Nothing in the text can be read: only Latin letters and numbers are read.',
    bad: {
        rate: (rate) => `The rate "${rate}" is not one: write a whole number from 50 to 400.`,
        gain: (gain) => `The gain "${gain}" is not one: write decibels from -40 to +20, such as -6 or 2.5.`,
        from: (from) => `The start "${from}" is not one: write a chapter or chapter:verse, such as 2 or 2:5.`,
    },
    noStart: (from) => `The text has no ${from}.`,
    noParagraph: (from) => `The text has no paragraph ${from}.`,
    goOn: (from) => `Go on from ${from}`,
    measuring: (kind, share) => `The ${kind} file: ${share} % of the text gone through…`,
    making: (name, share, left) => `Making ${name}: ${share} % done, ${left} left.`,
    saved: (name, size) => `${name} is saved: ${size}.`,
    cancelled: 'The download was cancelled.',
    saveFailed: (why) => `Making the file failed: ${why}`,
    noSaving: 'The file cannot be saved: the page has no service worker. Reload the page.',
    fileFailed: (name, why) => `The file ${name} could not be read: ${why}`,
    notText: (name, kind) => `${name} is not a text: ${kind === 1 ? 'it holds NUL bytes' : 'it is mostly control bytes'}.`,
    minutes: (m, s) => (m > 0 ? `${m} min ${s} s` : `${s} s`),
};

function chosenLanguage(languages) {
    for (const language of languages) {
        const base = language.toLowerCase().split('-')[0];
        if (base === 'fi') return FI;
        if (base === 'en') return EN;
    }
    return FI;
}

export const words = chosenLanguage(navigator.languages ?? [navigator.language]);

// The page's own words, from the data-words attributes of its elements:
// "key" for the text, "attribute:key" for an attribute.
export function putWords(root) {
    document.documentElement.lang = words.lang;
    for (const element of root.querySelectorAll('[data-words]')) {
        for (const item of element.dataset.words.split(' ')) {
            const [attribute, key] = item.includes(':') ? item.split(':') : [null, item];
            if (attribute) element.setAttribute(attribute, words[key]);
            else element.textContent = words[key];
        }
    }
}
