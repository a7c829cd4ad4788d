import assert from 'node:assert/strict';

// Where the game's buttons sit, for taps and clicks from outside the page.
// The game lays its UI out on a 1920x1080 reference canvas that keeps its
// height on screens wider than 16:9 and grows wider instead; a button is
// found by its anchor (the horizontal edge or centre it is placed from),
// its offset from that anchor and its distance from the top, in reference
// units. Only landscape viewports are handled.
export const BUTTONS = {
  login: { anchor: 'center', x: -170, y: 654 },          // start screen: "log in"
  firstSlot: { anchor: 'center', x: -381, y: 574 },      // character choice: slot 01
  enterOrCreate: { anchor: 'center', x: 0, y: 903 },     // character choice: the wide button
  bag: { anchor: 'right', x: -656, y: 84 },              // town: the bag
  bagClose: { anchor: 'center', x: 869, y: 84 },
  settings: { anchor: 'right', x: -400, y: 84 },         // town: the settings
  settingsClose: { anchor: 'center', x: 690, y: 121 },
  language: { anchor: 'center', x: -212, y: 522 },       // settings: the language list
  firstLanguage: { anchor: 'center', x: -210, y: 594 },  // ... its first entry
  stickStart: { anchor: 'left', x: 390, y: 700 },        // the floating joystick's half
};

// The language list's entries, in the game's order, one below the other.
export const LANGUAGES = ['zh-Hans', 'zh-Hant', 'en', 'ja', 'ko'];
const LANGUAGE_STEP = 68;

const REFERENCE = { width: 1920, height: 1080 };

// Page coordinates (CSS pixels) of a button in a viewport.
export function pointOf(name, viewport) {
  return toPage(BUTTONS[name] ?? assert(false, `no button called ${name}`), viewport);
}

// Page coordinates of a language's entry in the open language list.
export function languagePoint(language, viewport) {
  const i = LANGUAGES.indexOf(language);
  assert(i >= 0, `no language ${language}`);
  const first = BUTTONS.firstLanguage;
  return toPage({ ...first, y: first.y + i * LANGUAGE_STEP }, viewport);
}

function toPage(b, viewport) {
  const scale = Math.min(viewport.width / REFERENCE.width, viewport.height / REFERENCE.height);
  const width = viewport.width / scale;
  const from = { left: 0, center: width / 2, right: width }[b.anchor];
  return { x: (from + b.x) * scale, y: b.y * scale };
}
