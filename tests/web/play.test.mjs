// Plays the built page in Chromium, once as a phone held sideways and once as
// a desktop: it has to draw, log in, walk, open the bag, switch the language
// and bring the same character back after a reload. Screenshots of every
// step stay in build/web-test-shots/ for a person to look at.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { DEVICES, WEB_DIR, launch, shotsFolder } from './browser.mjs';
import { LANGUAGES, languagePoint, pointOf } from './layout.mjs';
import { serve } from './serve.mjs';

const FIRST_FRAME_MS = 20000;
const STEP_MS = 10000;

let server;
let browser;

before(async () => {
  assert.ok(existsSync(join(WEB_DIR, 'velmorra.js')),
    `no page in ${WEB_DIR}: build it first with scripts/web.sh`);
  server = await serve(WEB_DIR);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The game's own account of itself.
function readState(page) {
  return page.evaluate(() => {
    const M = window.Module;
    const text = M.ccall ? M.ccall('velmorra_web_state', 'string', [], [])
                         : M.UTF8ToString(M._velmorra_web_state());
    return JSON.parse(text);
  });
}

// Polls the game's state until `want` holds; fails with the last state seen.
async function waitForState(page, what, want, timeout = STEP_MS) {
  const end = Date.now() + timeout;
  let state;
  for (;;) {
    state = await readState(page);
    if (want(state)) return state;
    if (Date.now() > end) {
      assert.fail(`${what}: not reached in ${timeout} ms; the game says ${JSON.stringify(state)}`);
    }
    await page.waitForTimeout(100);
  }
}

// Taps on a phone, clicks on a desktop, at a button or a point.
async function press(player, button) {
  const { x, y } = typeof button === 'string' ? pointOf(button, player.device.viewport) : button;
  if (player.device.hasTouch) await player.page.touchscreen.tap(x, y);
  else await player.page.mouse.click(x, y);
}

// Holds a finger (or the mouse button) down, moves it and keeps it there.
async function drag(player, from, to, holdMs) {
  const { page } = player;
  const steps = 8;
  const at = (i) => ({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
  if (player.device.hasTouch) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let i = 1; i <= steps; ++i) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(i)] });
      await page.waitForTimeout(30);
    }
    await page.waitForTimeout(holdMs);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  } else {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, { steps });
    await page.waitForTimeout(holdMs);
    await page.mouse.up();
  }
}

// Waits until the game has run `count` more frames: slow machines draw fewer
// frames a second, and the game acts on a tap in its next frame.
async function afterFrames(page, count) {
  const target = await page.evaluate((n) => window.velmorraFrameMs.length + n, count);
  await page.waitForFunction((n) => window.velmorraFrameMs.length >= n, target, { timeout: STEP_MS });
}

async function shot(player, name) {
  const file = join(player.shots, `${String(++player.shotCount).padStart(2, '0')}-${name}.png`);
  await player.page.screenshot({ path: file });
}

async function openPage(player) {
  const { page } = player;
  await page.goto(server.url);
  await page.waitForFunction(() => window.velmorraPage && (window.velmorraPage.ready || window.velmorraPage.problem),
    null, { timeout: FIRST_FRAME_MS });
  const problem = await page.evaluate(() => window.velmorraPage.problem);
  assert.equal(problem, null, `the page shows a problem instead of the game: ${JSON.stringify(problem)}`);
}

// From the start screen into the town; a new account creates its character.
async function logIn(player, { newCharacter }) {
  const start = await readState(player.page);
  await press(player, 'login');
  await afterFrames(player.page, 20);   // the start screens say nothing to the state
  await shot(player, 'characters');
  if (!newCharacter) await press(player, 'firstSlot');
  await press(player, 'enterOrCreate');
  const inMap = await waitForState(player.page, 'a character in a map',
    (s) => s.player && s.scene !== start.scene);
  await afterFrames(player.page, 60);   // the map's loading bar fades out
  return inMap;
}

// Times every animation-frame callback (the game's frames run in them), so
// the test can tell how long the game's own frame takes in this browser.
const TIME_FRAMES = `{
  const raf = window.requestAnimationFrame.bind(window);
  window.velmorraFrameMs = [];
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    try { callback(t); } finally { window.velmorraFrameMs.push(performance.now() - start); }
  });
}`;

// The game's frame times and the intervals between frames over `ms`.
async function frameFigures(page, ms) {
  const from = await page.evaluate(() => [window.velmorraFrameMs.length, performance.now()]);
  await page.waitForTimeout(ms);
  return page.evaluate(([first, start]) => {
    const frames = window.velmorraFrameMs.slice(first);
    return { frames, interval: (performance.now() - start) / Math.max(1, frames.length) };
  }, from);
}
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

for (const [name, device] of Object.entries(DEVICES)) {
  test(`plays as a ${name}`, { timeout: 180000 }, async (t) => {
    const context = await browser.newContext({ ...device });
    await context.addInitScript(TIME_FRAMES);
    const page = await context.newPage();
    const errors = [];
    const log = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => log.push(m.text()));
    const player = { page, device, shots: shotsFolder(name), shotCount: 0 };
    try {
      const started = Date.now();
      await openPage(player);
      t.diagnostic(`first frame after ${Date.now() - started} ms`);
      await shot(player, 'first-frame');
      assert.ok(await page.locator('#fullscreen').isVisible(), 'full screen is offered at the start');

      // The drawing buffer matches the window at the device's pixel ratio.
      const size = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
      });
      assert.deepEqual(size, {
        w: Math.floor(device.viewport.width * device.deviceScaleFactor),
        h: Math.floor(device.viewport.height * device.deviceScaleFactor),
        cssW: device.viewport.width,
        cssH: device.viewport.height,
      });

      const hero = await logIn(player, { newCharacter: true });
      await shot(player, 'town');
      await page.waitForFunction(() => document.getElementById('fullscreen').classList.contains('hidden'),
        null, { timeout: 3000 });   // the corners are the game's in the world

      // The joystick's half of the screen: put a finger down and push up.
      const from = pointOf('stickStart', device.viewport);
      await drag(player, from, { x: from.x, y: from.y - 60 }, 1200);
      await waitForState(page, 'the character walking',
        (s) => Math.hypot(s.player.x - hero.player.x, s.player.y - hero.player.y) > 0.5);
      await shot(player, 'walked');

      const { frames, interval } = await frameFigures(page, 3000);
      t.diagnostic(`the game's frame: median ${percentile(frames, 0.5).toFixed(1)} ms, ` +
        `90th percentile ${percentile(frames, 0.9).toFixed(1)} ms; a frame every ` +
        `${interval.toFixed(1)} ms (${frames.length} frames in 3 s)`);

      const town = await readState(page);
      await press(player, 'bag');
      await waitForState(page, 'the bag open', (s) => s.panel && s.panel !== town.panel);
      await shot(player, 'bag');
      await press(player, 'bagClose');
      await waitForState(page, 'the bag closed', (s) => s.panel === town.panel);

      await press(player, 'settings');
      const settings = await waitForState(page, 'the settings open', (s) => s.panel && s.panel !== town.panel);
      await press(player, 'language');
      await afterFrames(page, 10);
      await shot(player, 'languages');
      // Another language than the one the game chose from the browser.
      const wanted = settings.language === LANGUAGES[0] ? LANGUAGES[2] : LANGUAGES[0];
      await press(player, languagePoint(wanted, device.viewport));
      await waitForState(page, `the language switched to ${wanted}`, (s) => s.language === wanted);
      await shot(player, `language-${wanted}`);
      await press(player, 'settingsClose');
      await waitForState(page, 'the settings closed', (s) => s.panel === town.panel);
      // What a hidden tab does: the saves go to the browser's storage, and the
      // reload waits for them (one started as the page goes may not finish).
      await page.evaluate(() => window.Module._velmorra_web_flush());
      const saved = await waitForState(page, 'the saves in the browser', (s) => !s.saving);

      // A reload: the character, its level, its bag and the language come back,
      // from the store kept in the browser rather than a new one.
      const before = log.length;
      await page.reload();
      await openPage(player);
      const reloadLog = log.slice(before);
      assert.ok(reloadLog.some((line) => /save: opened/.test(line)) &&
                !reloadLog.some((line) => /save: created/.test(line)),
        `the save store came back: ${reloadLog.filter((l) => /save/.test(l)).join(' | ')}`);
      await shot(player, 'reloaded');
      const back = await logIn(player, { newCharacter: false });
      await shot(player, 'back-in-town');
      assert.deepEqual(
        { name: back.player.name, level: back.player.level, bag: back.bag, language: back.language },
        { name: saved.player.name, level: saved.player.level, bag: saved.bag, language: wanted });

      if (!device.hasTouch) {
        // A second tab of the same page must not play the same saves.
        const second = await context.newPage();
        await second.goto(server.url);
        await second.waitForFunction(() => window.velmorraPage && window.velmorraPage.problem,
          null, { timeout: FIRST_FRAME_MS });
        const problem = await second.evaluate(() => window.velmorraPage.problem);
        assert.equal(problem.kind, 'game', `the second tab explains itself: ${JSON.stringify(problem)}`);
        await second.screenshot({ path: join(player.shots, 'second-tab.png') });
        await second.close();
      }

      if (device.hasTouch) {
        // Held upright the phone asks to be turned; sideways again it plays on.
        await page.setViewportSize({ width: device.viewport.height, height: device.viewport.width });
        await page.waitForFunction(() => window.velmorraPage.turnHint === true, null, { timeout: STEP_MS });
        await shot(player, 'portrait');
        await page.setViewportSize(device.viewport);
        await page.waitForFunction(() => window.velmorraPage.turnHint === false, null, { timeout: STEP_MS });
        const turned = await page.evaluate(() => document.getElementById('canvas').width);
        assert.equal(turned, Math.floor(device.viewport.width * device.deviceScaleFactor));
      }
      assert.deepEqual(errors, [], 'errors on the page');
    } catch (e) {
      await shot(player, 'failed').catch(() => {});
      throw e;
    } finally {
      await context.close();
    }
  });
}
