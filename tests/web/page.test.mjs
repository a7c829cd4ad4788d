// The page around the game, with stand-ins for the game's script: what the
// player sees when the browser lacks something, the download fails or the
// game stops, and what the page tells the game when it is hidden.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { DEVICES, ROOT, launch } from './browser.mjs';
import { serve } from './serve.mjs';

// Each case: a script standing in for velmorra.js (none: it is missing), a
// script run before the page's own, the browser's language, and the problem
// the page must show, in words that include `text`.
const STAND_INS = {
  'no-script': null,
  'no-script-no-translations': null,
  'wasm-download-fails': `Module.onAbort('both async and sync fetching of the wasm failed');`,
  'data-download-fails': `setTimeout(() => { throw new Error('NetworkError for: velmorra.data'); });`,
  'store-cannot-open': `Module.velmorraReady(); Module.velmorraShowError('The save store cannot be opened.');`,
  'stops-while-playing': `Module.velmorraReady(); setTimeout(() => { throw new Error('RuntimeError: unreachable'); });`,
  'plays': `
    window.calls = [];
    Module._velmorra_web_set_hidden = (h) => calls.push('hidden ' + h);
    Module._velmorra_web_flush = () => calls.push('flush');
    Module.setStatus('Downloading data... (2097152/4194304)');
    window.halfway = document.getElementById('loading-text').textContent;
    Module.velmorraReady();`,
};

const CASES = [
  { name: 'a missing game script', standIn: 'no-script', kind: 'download' },
  { name: 'a failed wasm download', standIn: 'wasm-download-fails', kind: 'download' },
  { name: 'a failed data download', standIn: 'data-download-fails', kind: 'download' },
  { name: 'the game reporting an error', standIn: 'store-cannot-open', kind: 'game',
    text: 'The save store cannot be opened.' },
  { name: 'the game stopping after it started', standIn: 'stops-while-playing', kind: 'crash' },
  { name: 'no WebAssembly', standIn: 'plays', kind: 'noWasm', init: 'delete window.WebAssembly;' },
  { name: 'no WebGL', standIn: 'plays', kind: 'noWebgl',
    init: 'HTMLCanvasElement.prototype.getContext = () => null;' },
  { name: 'a Japanese browser', standIn: 'no-script', kind: 'download', locale: 'ja-JP',
    text: '接続を確認して' },
  { name: 'a Japanese browser without the translations', standIn: 'no-script-no-translations',
    kind: 'download', locale: 'ja-JP', text: 'Check your connection' },
];

let dir;
let browser;
const servers = {};

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'velmorra-page-'));
  for (const [name, script] of Object.entries(STAND_INS)) {
    cpSync(join(ROOT, 'web'), join(dir, name), { recursive: true });
    if (script !== null) writeFileSync(join(dir, name, 'velmorra.js'), script);
    if (name.endsWith('no-translations')) unlinkSync(join(dir, name, 'page-texts.js'));
    servers[name] = await serve(join(dir, name));
  }
  browser = await launch();
});

after(async () => {
  await browser?.close();
  for (const s of Object.values(servers)) await s.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

// Opens the page with a stand-in as a phone and hands it to `use`.
async function withPage(standIn, init, use, locale = 'en-US') {
  const context = await browser.newContext({ ...DEVICES.phone, locale });
  try {
    if (init) await context.addInitScript(init);
    const page = await context.newPage();
    await page.goto(servers[standIn].url);
    await use(page);
  } finally {
    await context.close();
  }
}

test('the page explains every problem in words instead of a blank page', async (t) => {
  for (const c of CASES) {
    await t.test(c.name, () => withPage(c.standIn, c.init, async (page) => {
      await page.waitForFunction(() => window.velmorraPage.problem, null, { timeout: 5000 });
      const seen = await page.evaluate(() => ({
        kind: window.velmorraPage.problem.kind,
        title: document.getElementById('problem-title').innerText,
        text: document.getElementById('problem-text').innerText,
        loadingShown: !document.getElementById('loading').classList.contains('hidden'),
        problemShown: !document.getElementById('problem').classList.contains('hidden'),
      }));
      assert.equal(seen.kind, c.kind);
      assert.ok(seen.problemShown && !seen.loadingShown, 'the problem replaces the loading screen');
      assert.ok(seen.title.length > 0 && seen.text.length > 0, 'the problem has words');
      if (c.text) assert.ok(seen.text.includes(c.text), `the words say "${c.text}": ${seen.text}`);
    }, c.locale));
  }
});

test('the page shows the download, then tells the game when it is hidden', () =>
  withPage('plays', null, async (page) => {
    await page.waitForFunction(() => window.velmorraPage.ready);
    assert.equal(await page.evaluate(() => window.halfway), 'Downloading 2.0 of 4.0 MB');
    assert.ok(await page.locator('#loading').isHidden());
    // A hidden tab pauses the game and writes its saves; a shown one resumes it.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
      document.dispatchEvent(new Event('visibilitychange'));
      window.dispatchEvent(new Event('pagehide'));
    });
    assert.deepEqual(await page.evaluate(() => window.calls),
      ['hidden 1', 'flush', 'hidden 0', 'hidden 1', 'flush']);
  }));

test('a phone held upright is asked to turn, and the game waits meanwhile', () =>
  withPage('plays', null, async (page) => {
    await page.waitForFunction(() => window.velmorraPage.ready);
    await page.setViewportSize({ width: 412, height: 915 });
    await page.waitForFunction(() => window.velmorraPage.turnHint === true);
    assert.ok(await page.locator('#turn').isVisible());
    assert.equal(await page.evaluate(() => document.getElementById('canvas').width), 824);
    await page.setViewportSize({ width: 915, height: 412 });
    await page.waitForFunction(() => window.velmorraPage.turnHint === false);
    assert.deepEqual(await page.evaluate(() => window.calls), ['hidden 1', 'hidden 0']);
  }));

test('the full-screen button takes the page full screen and steps aside', () =>
  withPage('plays', null, async (page) => {
    await page.waitForFunction(() => window.velmorraPage.ready);
    await page.tap('#fullscreen');
    await page.waitForFunction(() => !!document.fullscreenElement);
    await page.waitForFunction(() => document.getElementById('fullscreen').classList.contains('hidden'));
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.getElementById('fullscreen').classList.contains('hidden'));
  }));
