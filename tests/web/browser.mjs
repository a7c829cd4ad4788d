// Starts the system's Chromium for the browser tests: never a downloaded one.
import { accessSync, constants, mkdirSync, rmSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const ROOT = resolve(import.meta.dirname, '..', '..');
export const WEB_DIR = resolve(process.env.VELMORRA_WEB_DIR || join(ROOT, 'build', 'web'));
export const SHOTS_DIR = resolve(process.env.VELMORRA_WEB_SHOTS || join(ROOT, 'build', 'web-test-shots'));

function executable(path) {
  try {
    accessSync(path, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// VELMORRA_CHROMIUM names the browser; otherwise the first chromium on PATH.
export function findChromium() {
  if (process.env.VELMORRA_CHROMIUM) return process.env.VELMORRA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(dir, name);
      if (dir && executable(path)) return path;
    }
  }
  return '/usr/bin/chromium';
}

export const DEVICES = {
  // A phone held sideways.
  phone: {
    viewport: { width: 915, height: 412 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  },
  desktop: {
    viewport: { width: 1280, height: 720 },
    deviceScaleFactor: 1,
  },
};

export function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      '--no-sandbox',
      // Software WebGL, so the test needs no graphics card.
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      // Nothing but the page talks to the network.
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-default-apps',
      '--disable-domain-reliability',
      '--disable-sync',
      '--no-first-run',
      '--no-default-browser-check',
      // A hidden headless page must still run its frames.
      '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows',
    ],
  });
}

// A fresh folder for one run's screenshots.
export function shotsFolder(name) {
  const dir = join(SHOTS_DIR, name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}
