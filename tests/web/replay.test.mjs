// Sessions recorded on the desktop replay in the browser build to the same save digest, and a
// session played in the browser and saved from its diagnostics panel replays on the desktop
// to the digest the browser had: the two builds play the same game.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { DEVICES, ROOT, SHOTS_DIR, WEB_DIR, launch } from './browser.mjs';
import { serve } from './serve.mjs';

const RECORDINGS = join(ROOT, 'tests', 'recordings');
const DESKTOP = process.env.VELMORRA_BINARY || join(ROOT, 'build', 'ci', 'src', 'app', 'velmorra');
const REPLAY_MS = 180000;

let server;
let browser;

before(async () => {
  assert.ok(existsSync(join(WEB_DIR, 'velmorra.js')),
    `no page in ${WEB_DIR}: build it first with scripts/web.sh`);
  mkdirSync(SHOTS_DIR, { recursive: true });
  server = await serve(WEB_DIR);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Opens the page with the game started as `velmorra ARGS`; `files` are put into the page's
// file system first. Returns the page and the lines the game printed.
async function openGame(args, files = {}) {
  const context = await browser.newContext({ ...DEVICES.desktop, acceptDownloads: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.addInitScript(({ args, files }) => {
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (m) => {
        module = m;
        if (args.length) m.arguments = args;
        m.preRun = [].concat(m.preRun || [], () => {
          for (const [path, text] of Object.entries(files)) m.FS.writeFile(path, text);
        });
      },
    });
  }, { args, files });
  await page.goto(server.url);
  return { context, page, lines };
}

async function waitForLine(game, pattern, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = game.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) assert.fail(`no line ${pattern} in ${timeout} ms:\n${game.lines.join('\n')}`);
    await game.page.waitForTimeout(200);
  }
}

for (const name of readdirSync(RECORDINGS).filter((f) => f.endsWith('.vrec'))) {
  test(`the desktop recording ${name} replays in the browser to its digest`, async () => {
    const text = readFileSync(join(RECORDINGS, name), 'utf8');
    const game = await openGame(['--replay', '/replay.vrec', '--headless'],
                                { '/replay.vrec': text });
    try {
      const verdict = await waitForLine(game, /same as the recorded|differs|cannot|--replay:/,
                                        REPLAY_MS);
      assert.match(verdict, /the same as the recorded session's/, game.lines.join('\n'));
    } finally {
      await game.context.close();
    }
  });
}

test('a session played in the browser replays on the desktop to the same digest',
     { skip: !existsSync(DESKTOP) && `no desktop game at ${DESKTOP}` }, async () => {
  const game = await openGame([]);
  const { page } = game;
  try {
    await page.waitForFunction(() => window.velmorraPage && window.velmorraPage.ready,
                               null, { timeout: 60000 });
    const click = async (x, y, wait = 800) => {
      await page.mouse.click(x, y);
      await page.waitForTimeout(wait);
    };
    await page.waitForTimeout(1500);
    await click(527, 437, 1000);  // log in on this device
    await click(640, 604, 3500);  // a new character enters the town
    const hold = async (key, ms) => {
      await page.keyboard.down(key);
      await page.waitForTimeout(ms);
      await page.keyboard.up(key);
      await page.waitForTimeout(200);
    };
    await hold('w', 1000);
    await hold('a', 500);  // to the elder
    await page.keyboard.press('e');
    await page.waitForTimeout(1000);
    await click(635, 430, 1000);  // a quest of his
    await click(833, 608, 1000);  // taken: saved at once
    await page.keyboard.press('Escape');
    await page.waitForTimeout(800);
    await page.keyboard.press('b');
    await page.waitForTimeout(800);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(500);
    await page.keyboard.press('F12');
    await page.waitForTimeout(800);
    const download = page.waitForEvent('download', { timeout: 10000 });
    await page.mouse.move(866, 181);  // "save recording", under the frame time and the worst frame
    await page.mouse.down();
    await page.waitForTimeout(200);
    await page.mouse.up();
    const file = join(mkdtempSync(join(tmpdir(), 'velmorra-web-recording-')), 'browser.vrec');
    await (await download).saveAs(file);
    await page.screenshot({ path: join(SHOTS_DIR, 'replay-browser-session.png') });
    assert.match(readFileSync(file, 'utf8'), /\nstop [0-9a-f]{64}\n$/);
    const out = execFileSync(DESKTOP, ['--replay', file, '--headless'], { encoding: 'utf8' });
    assert.match(out, /the same as the recorded session's/, out);
  } finally {
    await game.context.close();
  }
});
