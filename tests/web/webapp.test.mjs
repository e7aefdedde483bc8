// The browser version as a phone player installs and keeps it: the site is sent precompressed;
// a first visit over a slow phone network (4 Mbit/s, 150 ms round trips) shows the loading
// screen at once and plays the intro within 5 s, having sent at most 2.0 MB; the manifest makes
// it installable; the service worker keeps it, so that after the browser is closed and opened
// again with the network off the saved game is continued; a new version served replaces the
// kept one; and the page asks for what the game asks for at start-up (the screen kept awake,
// landscape) and goes full screen from the title's button.
//
// Run by tests/web/run.sh (./test), after game.test.mjs. Settings: CHROMIUM, TOBRISEN_WEB_SITE
// (build/web/site), TOBRISEN_WEB_SHOTS (a folder that keeps the loading screen's picture).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { cpus, loadavg, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../../packaging/web/serve.mjs';
import { launchOptions } from './browser.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.TOBRISEN_WEB_SITE || join(ROOT, 'build/web/site');
const STAGE = { width: 800, height: 480 };
const VIEW = { width: 1000, height: 500 };
const DEADLINE = 30000;
const SLOW = { offline: false, latency: 150, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 };

let server, url, sent, browser;

before(async () => {
  assert.ok(existsSync(join(SITE, 'sw.js')), `no browser build in ${SITE} (./web builds it)`);
  ({ server, url, sent } = await serve(SITE, 0));
  browser = await chromium.launch(launchOptions());
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The page as it is drawn now (Chromium's own capture: it does not wait for the page to settle).
async function shoot(cdp) {
  return Buffer.from((await cdp.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
}

function get(path, headers = {}) {
  return new Promise((ok, fail) => {
    request(new URL(path, url), { headers }, (res) => {
      const parts = [];
      res.on('data', (c) => parts.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', fail).end();
  });
}

const dump = (page) => page.evaluate(() => window.tobrisenDump());
const waitForState = (page, check, arg) =>
  page.waitForFunction(`(${check})(window.tobrisenDump(), ${JSON.stringify(arg ?? null)})`, null, { timeout: DEADLINE });

function find(tree, path) {
  let node = tree;
  for (const segment of path.split('.')) node = (node?.children ?? []).find((c) => c.name === segment);
  assert.ok(node, `nothing at ${path}`);
  return node;
}

async function click(page, path) {
  const b = find((await dump(page)).tree, path).bounds;
  await page.mouse.click((b.x + b.w / 2) * VIEW.width / STAGE.width, (b.y + b.h / 2) * VIEW.height / STAGE.height);
}

// Opens the page with the game's trace lines and waits until the game runs.
async function open(context, address = `${url}?verbose`) {
  const page = await context.newPage();
  page.traces = [];
  page.on('console', (m) => page.traces.push(m.text()));
  page.on('pageerror', (e) => page.traces.push(`page error: ${e.message}`));
  const started = page.waitForEvent('console', { predicate: (m) => m.text().includes('renderer: '), timeout: DEADLINE });
  await page.goto(address);
  await started;
  await page.waitForFunction(() => window.tobrisenDump?.() != null, null, { timeout: DEADLINE });
  return page;
}

// Waits until the service worker controls the page and its cache holds the whole site.
async function kept(page) {
  await page.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const keys = await caches.keys();
    if (keys.length !== 1) return false;
    return (await (await caches.open(keys[0])).keys()).length >= 10;
  }, null, { timeout: DEADLINE, polling: 200 });
  return page.evaluate(() => caches.keys());
}

// From the title through a new game to the village square, the fish taken into the inventory.
async function playToTheFish(page) {
  await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
  await click(page, 'Playgame1');
  await waitForState(page, (d) => d.root.label === 'inst');
  await waitForState(page, (d, t0) => d.time >= t0 + 3500, (await dump(page)).time);
  await click(page, 'conshet.con');
  await waitForState(page, (d, t0) => d.time >= t0 + 1300, (await dump(page)).time);
  await click(page, 'Playgame2');
  await waitForState(page, (d) => d.game?.label === 'pg1' && d.store.saved === 'saved');
  await click(page, 'gameMc.p_29.obj');
  await waitForState(page, (d) => d.inventory.join() === 'i29' && d.store.i29 === true && !d.locked);
}

test('every file is sent as the smallest copy the browser takes, and again only when it changed', async () => {
  const wasm = readFileSync(join(SITE, 'tobrisen.wasm'));
  const cases = [
    { accept: 'gzip, deflate, br', coding: 'br', unpack: brotliDecompressSync },
    { accept: 'gzip', coding: 'gzip', unpack: gunzipSync },
    { accept: 'br;q=0, gzip;q=0.5', coding: 'gzip', unpack: gunzipSync },
    { accept: '*', coding: 'br', unpack: brotliDecompressSync },
    { accept: '', coding: undefined, unpack: (b) => b },
    { accept: 'identity', coding: undefined, unpack: (b) => b },
  ];
  for (const c of cases) {
    const res = await get('tobrisen.wasm', { 'Accept-Encoding': c.accept });
    assert.equal(res.status, 200, c.accept);
    assert.equal(res.headers['content-encoding'], c.coding, c.accept);
    assert.equal(res.headers['content-type'], 'application/wasm');
    assert.equal(res.headers.vary, 'Accept-Encoding');
    assert.ok(c.unpack(res.body).equals(wasm), `${c.accept}: the file as built`);
    const again = await get('tobrisen.wasm', { 'Accept-Encoding': c.accept, 'If-None-Match': res.headers.etag });
    assert.equal(again.status, 304, c.accept);
    assert.equal(again.body.length, 0);
  }
  for (const name of ['index.html', 'sw.js', 'tobrisen.js', 'tobrisen.data', 'tobrisen.webmanifest', 'icon-512.png'])
    assert.ok(existsSync(join(SITE, `${name}.br`)) && existsSync(join(SITE, `${name}.gz`)), `${name} has its copies`);
});

test('the manifest makes the game installable: name, icons, colour, landscape, full screen', async () => {
  const manifest = JSON.parse((await get('tobrisen.webmanifest')).body);
  assert.equal(manifest.name, 'Tobrisen');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  const sizes = [];
  for (const icon of manifest.icons) {
    const png = (await get(icon.src)).body;
    // The width and height of a PNG stand in its header.
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
    sizes.push(`${icon.sizes} ${icon.purpose}`);
  }
  assert.deepEqual(sizes.sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
});

test('a first visit at 4 Mbit/s with 150 ms round trips shows the loading bar and plays the intro within 5 s', async (t) => {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW);
    const before = sent();
    await page.goto(url, { waitUntil: 'commit' });
    // The loading screen while the bytes come: the title's art and a bar partly filled.
    await page.waitForFunction(() => parseFloat(document.getElementById('fill').style.width) >= 40, null,
      { timeout: DEADLINE, polling: 50 });
    if (process.env.TOBRISEN_WEB_SHOTS) writeFileSync(join(process.env.TOBRISEN_WEB_SHOTS, 'loading.png'), await shoot(cdp));
    assert.equal(await page.locator('#loading').isVisible(), true);
    await page.waitForFunction(() => window.tobrisenStarted > 0, null, { timeout: DEADLINE, polling: 50 });
    const started = await page.evaluate(() => window.tobrisenStarted);
    const d = await dump(page);
    assert.equal(d.root.frame, 2, 'the intro plays');
    assert.equal(find(d.tree, 'intro').visible, true);
    // Then the service worker keeps the site, from the browser's cache: the first visit is done.
    await kept(page);
    const bytes = sent() - before;
    const load = loadavg()[0];
    t.diagnostic(`intro after ${Math.round(started)} ms, ${bytes} bytes sent in all (load average ${load.toFixed(1)})`);
    assert.ok(bytes <= 2.0e6, `${bytes} bytes sent`);
    // Starting the game is also work for the processor: a machine whose cores all have a queue
    // says nothing about a phone's start, and the time is then only reported.
    if (load < cpus().length) assert.ok(started <= 5000, `the intro came after ${Math.round(started)} ms`);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('loading')).display === 'none');
  } finally {
    await context.close();
  }
});

test('after the browser is closed, the game opens with the network off and the saved game goes on', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'tobrisen-profile-'));
  try {
    let context = await chromium.launchPersistentContext(profile, { ...launchOptions(), viewport: VIEW });
    let page = await open(context);
    await playToTheFish(page);
    await kept(page);
    assert.ok(page.traces.some((l) => /^page: the browser (keeps|may clear) the saved game/.test(l)), page.traces.join('\n'));
    await context.close();

    context = await chromium.launchPersistentContext(profile, { ...launchOptions(), viewport: VIEW, offline: true });
    try {
      page = await open(context);
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
      assert.equal(find((await dump(page)).tree, 'continuebtn').visible, true);
      await click(page, 'continuebtn');
      await waitForState(page, (d) => d.root.label === 'inst' && d.flags.includes('t29'));
      await waitForState(page, (d, t0) => d.time >= t0 + 3500, (await dump(page)).time);
      await click(page, 'conshet.con');
      await waitForState(page, (d, t0) => d.time >= t0 + 1300, (await dump(page)).time);
      await click(page, 'Playgame2');
      await waitForState(page, (d) => d.game?.label === 'pg1' && d.inventory.join() === 'i29');
      assert.deepEqual(page.traces.filter((l) => l.startsWith('page error')), []);
    } finally {
      await context.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a new version served replaces the kept one', async () => {
  const copy = mkdtempSync(join(tmpdir(), 'tobrisen-site-'));
  cpSync(SITE, copy, { recursive: true });
  const other = await serve(copy, 0);
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await open(context, `${other.url}?verbose`);
    const version = await page.evaluate(() => document.querySelector('meta[name=tobrisen-version]').content);
    assert.deepEqual(await kept(page), [`tobrisen-${version}`]);

    // The next build: another version in the worker (its compressed copies gone with the old one).
    const worker = readFileSync(join(copy, 'sw.js'), 'utf8').replace(`'${version}'`, "'next-build'");
    writeFileSync(join(copy, 'sw.js'), worker);
    rmSync(join(copy, 'sw.js.br'));
    rmSync(join(copy, 'sw.js.gz'));
    await page.reload();
    await page.waitForFunction(async () => (await caches.keys()).join() === 'tobrisen-next-build', null,
      { timeout: DEADLINE, polling: 200 });
    await page.reload();
    await page.waitForFunction(() => window.tobrisenStarted > 0, null, { timeout: DEADLINE });
  } finally {
    await context.close();
    other.server.close();
    rmSync(copy, { recursive: true, force: true });
  }
});

test('the page keeps the screen awake, asks again when shown again, and goes full screen from the title', async () => {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    // A wake lock that records each request; the browser lets it go when the page is hidden.
    await context.addInitScript(() => {
      window.wakeRequests = 0;
      let visibility = 'visible';
      Object.defineProperty(document, 'visibilityState', { get: () => visibility });
      window.setVisibility = (v) => {
        visibility = v;
        if (v === 'hidden' && window.wakeLockHeld) window.wakeLockHeld.released = true;
        document.dispatchEvent(new Event('visibilitychange'));
      };
      Object.defineProperty(navigator, 'wakeLock', { value: { request: async () => {
        window.wakeRequests++;
        return (window.wakeLockHeld = { released: false, addEventListener() {} });
      } } });
    });
    const page = await open(context);
    await page.waitForFunction(() => window.wakeRequests === 1, null, { timeout: DEADLINE });
    assert.ok(page.traces.includes('screen: the screen is kept awake'), page.traces.join('\n'));
    await page.evaluate(() => { window.setVisibility('hidden'); window.setVisibility('visible'); });
    await page.waitForFunction(() => window.wakeRequests === 2, null, { timeout: DEADLINE });

    await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    await click(page, 'fullbtn');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, { timeout: DEADLINE });
    await page.waitForFunction(() => window.tobrisenDump().root.label === 'start');
    await click(page, 'fullbtn');
    await page.waitForFunction(() => document.fullscreenElement === null, null, { timeout: DEADLINE });
    assert.ok(page.traces.some((l) => l.startsWith('screen: the orientation')), page.traces.join('\n'));
  } finally {
    await context.close();
  }
});
