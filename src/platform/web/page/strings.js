// The words the page's script says, in Finnish and in English, in the
// language that the page's head chose (index.html, which holds its own
// words in both).
const FI = {
    textBox: 'Luettava teksti',
    placeholder: 'Kirjoita tai liitä tähän suomenkielistä tekstiä, tai pudota tähän tekstitiedosto.',
    touchPlaceholder: 'Kirjoita tai liitä tähän suomenkielistä tekstiä.',
    pause: 'Tauko',
    resume: 'Jatka',
    paused: 'Tauolla. Jatka jatkaa samasta kohdasta.',
    rateNumber: 'Nopeus prosentteina',
    invalid: 'Arvo ei kelpaa.',
    screen: 'Näyttö',
    ready: 'Valmis.',
    loadFailed: (why) => `Sivu ei latautunut: ${why}`,
    starting: 'Ääntä käynnistetään…',
    reading: 'Luetaan.',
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
    vgmFull: 'VGM-loki laskee enintään 27 tuntia, ja tämä luenta on pidempi: lokia ei tehty.',
    saveFailed: (why) => `Tiedoston tekeminen epäonnistui: ${why}`,
    noSaving: 'Tiedostoa ei voi tallentaa: sivun service worker puuttuu. Lataa sivu uudelleen.',
    fileFailed: (name, why) => `Tiedostoa ${name} ei voitu lukea: ${why}`,
    notText: (name, kind) => `${name} ei ole tekstiä: ${kind === 1 ? 'siinä on NUL-tavuja' : 'se on enimmäkseen ohjausmerkkejä'}.`,
    minutes: (m, s) => (m > 0 ? `${m} min ${s} s` : `${s} s`),
};

const EN = {
    textBox: 'Text to read',
    placeholder: 'Type or paste Finnish text here, or drop a text file here.',
    touchPlaceholder: 'Type or paste Finnish text here.',
    pause: 'Pause',
    resume: 'Resume',
    paused: 'Paused. Resume goes on from the same point.',
    rateNumber: 'Rate in percent',
    invalid: 'The value is not one the program takes.',
    screen: 'Screen',
    ready: 'Ready.',
    loadFailed: (why) => `The page could not load: ${why}`,
    starting: 'Starting the sound…',
    reading: 'Reading.',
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
    vgmFull: 'A VGM log counts 27 hours at most, and this reading is longer: no log was made.',
    saveFailed: (why) => `Making the file failed: ${why}`,
    noSaving: 'The file cannot be saved: the page has no service worker. Reload the page.',
    fileFailed: (name, why) => `The file ${name} could not be read: ${why}`,
    notText: (name, kind) => `${name} is not a text: ${kind === 1 ? 'it holds NUL bytes' : 'it is mostly control bytes'}.`,
    minutes: (m, s) => (m > 0 ? `${m} min ${s} s` : `${s} s`),
};

export const words = document.documentElement.lang === 'en' ? EN : FI;

// A phone's wording: a tap, and no file to drop.
const TOUCH = matchMedia('(hover: none) and (pointer: coarse)').matches;

// The attributes of the page's elements from their data-words attributes,
// "attribute:key" each.
export function putWords(root) {
    for (const element of root.querySelectorAll('[data-words]')) {
        for (const item of element.dataset.words.split(' ')) {
            const [attribute, key] = item.split(':');
            element.setAttribute(attribute, words[TOUCH && key === 'placeholder' ? 'touchPlaceholder' : key]);
        }
    }
}

// A number of bytes in KiB, MiB or GiB, with the language's decimal mark.
export function size(bytes) {
    const number = (value, digits) => value.toLocaleString(document.documentElement.lang,
                                                          { minimumFractionDigits: digits, maximumFractionDigits: digits });
    if (bytes >= 2 ** 30) return `${number(bytes / 2 ** 30, 2)} GiB`;
    return bytes >= 2 ** 20 ? `${number(bytes / 2 ** 20, 1)} MiB` : `${Math.ceil(bytes / 1024)} KiB`;
}
