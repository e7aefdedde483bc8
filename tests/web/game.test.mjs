// The browser version end to end in headless Chromium: the intro plays, a new game starts, the
// fish in the village square is collected, and after a reload the title's continue button brings
// it back into the inventory column. Taps are real mouse and touch input on the page; the game's
// state is read with window.tobrisenDump(); what the player sees is read from page screenshots
// and compared with the desktop game's own drawing of the same moment (build/tobrisen, headless).
// Then the page plays the whole walkthrough itself (?script=walkthrough.tob), and the desktop
// game, given the taps as the page played them, ends in the same game and the same picture; the
// desktop game playing the walkthrough itself taps where the page's mouse does and scores the same.
//
// Run by tests/web/run.sh (./test). Settings: CHROMIUM (default: chromium on PATH),
// TOBRISEN_WEB_SITE (build/web/site), TOBRISEN_BINARY (build/tobrisen), TOBRISEN_WEB_SHOTS (a
// folder that keeps the compared pictures).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../packaging/web/serve.mjs';
import { launchOptions } from './browser.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.TOBRISEN_WEB_SITE || join(ROOT, 'build/web/site');
const DESKTOP = process.env.TOBRISEN_BINARY || join(ROOT, 'build/tobrisen');
const STAGE = { width: 800, height: 480 };
// Not the stage's shape: the stage is stretched in width and height independently.
const VIEW = { width: 1000, height: 500 };
const DEADLINE = 30000;  // ms for any one thing the game is waited for
const WALKTHROUGH_DEADLINE = 120000;  // ms for the page to play the whole walkthrough

let server, url, browser, reference;

// The desktop game's drawing of the title and of the fish held, at the page's size.
function desktopReference() {
  const dir = mkdtempSync(join(tmpdir(), 'tobrisen-web-'));
  const script = join(dir, 'reference.tob');
  writeFileSync(script, [
    'wait 7500', 'screenshot title.png',
    'tap Playgame1', 'wait 3500', 'tap conshet.con', 'wait 1300', 'tap Playgame2', 'wait 20',
    'tap gameMc.p_29.obj', 'wait 1500', 'expect inventory i29', 'screenshot held.png', ''].join('\n'));
  execFileSync(DESKTOP, ['--headless', '--ads', 'house', '--script', script, '--out', dir, '--store', join(dir, 'store.db'),
    '--size', `${VIEW.width}x${VIEW.height}`], { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
  return { title: readFileSync(join(dir, 'title.png')), held: readFileSync(join(dir, 'held.png')) };
}

// The desktop game headless on a script (with the same seed and no advertisements as the page's
// walkthrough), at the page's size; its final dump and screenshot.
function desktopPlays(lines) {
  const dir = mkdtempSync(join(tmpdir(), 'tobrisen-web-'));
  const script = join(dir, 'played.tob');
  writeFileSync(script, `${lines}\ndump end.json\nscreenshot end.png\n`);
  execFileSync(DESKTOP, ['--headless', '--ads', 'none', '--seed', '7', '--script', script, '--out', dir,
    '--store', join(dir, 'store.db'), '--size', `${VIEW.width}x${VIEW.height}`],
  { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
  return { dump: JSON.parse(readFileSync(join(dir, 'end.json'), 'utf8')), picture: readFileSync(join(dir, 'end.png')) };
}

before(async () => {
  assert.ok(existsSync(join(SITE, 'tobrisen.wasm')), `no browser build in ${SITE} (./web builds it)`);
  assert.ok(existsSync(DESKTOP), `no desktop game at ${DESKTOP} (./test builds it)`);
  reference = desktopReference();
  ({ server, url } = await serve(SITE, 0));
  browser = await chromium.launch(launchOptions());
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Loads the page (or loads it again) and waits until the game runs. Nothing is evaluated in the
// page before the game has opened its sound: the test driver's calls count as the player's
// activation, which would let the sound start without a tap.
async function load(page, how = () => page.goto(`${url}?verbose`)) {
  const started = page.waitForEvent('console', { predicate: (m) => m.text().includes('renderer: '), timeout: DEADLINE });
  await how();
  await started;
  await page.waitForFunction(() => window.tobrisenDump?.() != null, null, { timeout: DEADLINE });
}

async function openPageAt(context, address = `${url}?verbose`) {
  const page = await context.newPage();
  page.traces = [];
  page.on('console', (m) => page.traces.push(m.text()));
  page.on('pageerror', (e) => page.traces.push(`page error: ${e.message}`));
  await load(page, () => page.goto(address));
  return page;
}

const openPage = (context) => openPageAt(context);

const dump = (page) => page.evaluate(() => window.tobrisenDump());

// Waits until the dump satisfies `check` (a function of the dump, run in the page).
async function waitForState(page, check, arg) {
  await page.waitForFunction(`(${check})(window.tobrisenDump(), ${JSON.stringify(arg ?? null)})`, null, { timeout: DEADLINE });
}

// The tree entry of a driver PATH: names from the root joined by dots, `#Class` for the topmost
// child of that class (docs/scripting.md).
function find(tree, path) {
  let node = tree;
  for (const segment of path.split('.')) {
    const kids = node?.children ?? [];
    node = segment.startsWith('#') ? kids.filter((c) => c.class === segment.slice(1)).at(-1)
                                   : kids.find((c) => c.name === segment);
  }
  assert.ok(node, `nothing at ${path}`);
  return node;
}

// The page position of the centre of an object, the stage being stretched over the view.
async function spot(page, path) {
  const b = find((await dump(page)).tree, path).bounds;
  return { x: (b.x + b.w / 2) * VIEW.width / STAGE.width, y: (b.y + b.h / 2) * VIEW.height / STAGE.height };
}

async function click(page, path) {
  const p = await spot(page, path);
  await page.mouse.click(p.x, p.y);
}

async function tapFinger(page, path) {
  const p = await spot(page, path);
  await page.touchscreen.tap(p.x, p.y);
}

// A finger put down on one object, moved in steps onto another, and lifted there.
async function dragFinger(page, from, to) {
  const [a, b] = [await spot(page, from), await spot(page, to)];
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', a);
  for (let k = 1; k <= 8; ++k) await touch('touchMove', { x: a.x + (b.x - a.x) * k / 8, y: a.y + (b.y - a.y) * k / 8 });
  await touch('touchEnd');
  await cdp.detach();
}

// How far two PNG pictures of the same size differ inside a rectangle of pixels, where each
// pixel of `pngA` is matched with the closest pixel within one pixel of its place in `pngB` (the
// browser's WebGL and the desktop's software renderer may place an edge half a pixel apart):
// the mean difference per colour channel (0..255) and the share of pixels off by more than 48
// in a channel.
async function difference(page, pngA, pngB, rect = { x: 0, y: 0, w: VIEW.width, h: VIEW.height }) {
  const helper = await page.context().newPage();
  try {
    return await helper.evaluate(async ([a, b, r]) => {
      const pixels = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        c.drawImage(bitmap, 0, 0);
        return { w: bitmap.width, h: bitmap.height, data: c.getImageData(0, 0, bitmap.width, bitmap.height).data };
      };
      const [pa, pb] = [await pixels(a), await pixels(b)];
      if (pa.w !== pb.w || pa.h !== pb.h) return { sizes: [[pa.w, pa.h], [pb.w, pb.h]] };
      let sum = 0, off = 0, n = 0;
      for (let y = r.y; y < r.y + r.h; ++y) {
        for (let x = r.x; x < r.x + r.w; ++x) {
          const i = 4 * (y * pa.w + x);
          let best = Infinity, bestWorst = 0;
          for (let dy = -1; dy <= 1; ++dy) {
            for (let dx = -1; dx <= 1; ++dx) {
              const u = x + dx, v = y + dy;
              if (u < 0 || v < 0 || u >= pb.w || v >= pb.h) continue;
              const j = 4 * (v * pb.w + u);
              let d = 0, worst = 0;
              for (let c = 0; c < 3; ++c) {
                const e = Math.abs(pa.data[i + c] - pb.data[j + c]);
                d += e;
                worst = Math.max(worst, e);
              }
              if (d < best) [best, bestWorst] = [d, worst];
            }
          }
          sum += best;
          if (bestWorst > 48) ++off;
          ++n;
        }
      }
      return { mean: sum / (3 * n), off: off / n };
    }, [pngA.toString('base64'), pngB.toString('base64'), rect]);
  } finally {
    await helper.close();
  }
}

// The same pictures within the renderers' rounding (see difference()).
async function assertSame(page, pngA, pngB, rect, what) {
  const diff = await difference(page, pngA, pngB, rect);
  if (process.env.TOBRISEN_WEB_SHOTS) {
    const stem = join(process.env.TOBRISEN_WEB_SHOTS, what.replace(/\W+/g, '-'));
    writeFileSync(`${stem}-browser.png`, pngA);
    writeFileSync(`${stem}-desktop.png`, pngB);
  }
  assert.ok(diff.mean < 3 && diff.off < 0.01, `${what} differs from the desktop's: ${JSON.stringify(diff)}`);
}

// The rectangle of page pixels that an object covers.
async function pixelsOf(page, path) {
  const b = find((await dump(page)).tree, path).bounds;
  const sx = VIEW.width / STAGE.width, sy = VIEW.height / STAGE.height;
  const x = Math.max(0, Math.floor(b.x * sx)), y = Math.max(0, Math.floor(b.y * sy));
  return { x, y, w: Math.min(VIEW.width - x, Math.ceil(b.w * sx)), h: Math.min(VIEW.height - y, Math.ceil(b.h * sy)) };
}

const soundState = (page) => page.evaluate(() => window.Module?.SDL2?.audioContext?.state);

test('a game started in the browser is continued after a reload, the fish still held', async (t) => {
  const context = await browser.newContext({ viewport: VIEW, hasTouch: true });
  try {
    const page = await openPage(context);

    await t.test('the intro plays into the title, drawn over the whole window as on the desktop', async () => {
      await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
      const canvas = await page.locator('#canvas').boundingBox();
      assert.deepEqual(canvas, { x: 0, y: 0, ...VIEW });
      await assertSame(page, await page.screenshot(), reference.title, undefined, 'the title');
      assert.equal(find((await dump(page)).tree, 'continuebtn').visible, false);
    });

    await t.test('a finger tap starts a new game, and the sound with it', async () => {
      assert.equal(await soundState(page), 'suspended');
      await tapFinger(page, 'Playgame1');
      await waitForState(page, (d) => d.root.label === 'inst');
      await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', null, { timeout: DEADLINE });
      await waitForState(page, (d, t0) => d.time >= t0 + 3500, (await dump(page)).time);
      await click(page, 'conshet.con');
      await waitForState(page, (d, t0) => d.time >= t0 + 1300, (await dump(page)).time);
      await click(page, 'Playgame2');
      await waitForState(page, (d) => d.game?.label === 'pg1' && d.store.saved === 'saved');
    });

    await t.test('a click on the fish collects it into the inventory column', async () => {
      const column = await pixelsOf(page, 'gameMc.inventary');
      const empty = await page.screenshot();
      const tapped = (await dump(page)).time;
      await click(page, 'gameMc.p_29.obj');
      // The fish flies into the column and shows there once its flight has ended.
      await waitForState(page, (d, t0) => d.inventory.join() === 'i29' && !d.locked && d.time >= t0 + 1500, tapped);
      const d = await dump(page);
      assert.equal(d.store.t29, true);
      assert.equal(d.store.i29, true);
      const held = await page.screenshot();
      const fish = await pixelsOf(page, 'gameMc.inventary.i29');
      assert.ok((await difference(page, held, empty, fish)).off > 0.2, 'the fish is not drawn in the column');
      await assertSame(page, held, reference.held, column, 'the inventory column');
    });

    await t.test('after a reload the title offers to continue, and the fish is held again', async () => {
      assert.equal(await page.evaluate(() => localStorage.getItem('tobrisen:i29')), 'true');
      await load(page, () => page.reload());
      await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
      assert.equal(find((await dump(page)).tree, 'continuebtn').visible, true);
      await click(page, 'continuebtn');
      await waitForState(page, (d) => d.root.label === 'inst' && d.flags.includes('t29'));
      await waitForState(page, (d, t0) => d.time >= t0 + 3500, (await dump(page)).time);
      await click(page, 'conshet.con');
      await waitForState(page, (d, t0) => d.time >= t0 + 1300, (await dump(page)).time);
      await click(page, 'Playgame2');
      await waitForState(page, (d) => d.game?.label === 'pg1' && d.inventory.join() === 'i29');
      assert.equal(find((await dump(page)).tree, 'gameMc.p_29.obj').visible, false);
      const column = await pixelsOf(page, 'gameMc.inventary');
      await assertSame(page, await page.screenshot(), reference.held, column, 'the inventory column after the reload');
    });

    await t.test('a finger drag hangs the fish on the drying rack', async () => {
      await dragFinger(page, 'gameMc.inventary.i29', 'gameMc.fishes.obj29');
      await waitForState(page, (d) => d.flags.includes('h29') && d.store.h29 === true && !d.inventory.includes('i29'));
    });

    assert.deepEqual(page.traces.filter((l) => l.startsWith('page error')), []);
  } finally {
    await context.close();
  }
});

test('a browser that refuses to store progress, or holds a damaged entry, still plays', async () => {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    await context.addInitScript(() => {
      localStorage.setItem('tobrisen:t29', '{damaged');
      Storage.prototype.setItem = () => { throw new DOMException('the quota is used up', 'QuotaExceededError'); };
    });
    const page = await openPage(context);
    await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
    await click(page, 'Playgame1');
    await waitForState(page, (d) => d.root.label === 'inst');
    await waitForState(page, (d, t0) => d.time >= t0 + 3500, (await dump(page)).time);
    await click(page, 'conshet.con');
    await waitForState(page, (d, t0) => d.time >= t0 + 1300, (await dump(page)).time);
    await click(page, 'Playgame2');
    await waitForState(page, (d) => d.game?.label === 'pg1' && d.store.saved === 'saved');
    assert.ok(page.traces.some((l) => l.includes("key 't29' in localStorage holds neither a Boolean nor a text")), page.traces.join('\n'));
    assert.ok(page.traces.some((l) => l.includes('refused to store progress (QuotaExceededError')), page.traces.join('\n'));
  } finally {
    await context.close();
  }
});

test('the page plays the whole walkthrough to the score screen, and the desktop plays its taps to the same end', async (t) => {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    // A player's progress, which a script's run leaves alone.
    await context.addInitScript(() => localStorage.setItem('tobrisen:t29', 'true'));
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(`${url}?script=walkthrough.tob&seed=7&ads=none`);
    await page.waitForFunction(() => ['passed', 'failed'].includes(window.tobrisenScript?.state), null,
      { timeout: WALKTHROUGH_DEADLINE });
    const report = await page.evaluate(() => window.tobrisenScript);
    t.diagnostic(`${report.commands} commands, ${report.gameMs} ms of game time in ${report.frames} frames, ` +
                 `${report.wallMs} ms`);
    assert.equal(report.state, 'passed', `line ${report.line} (${report.text}): ${report.message}`);
    assert.equal(report.done, report.commands);

    const shot = await page.screenshot();
    const end = await dump(page);
    assert.equal(end.root.label, 'cong');
    assert.match(report.score, /^[0-9]+$/);
    assert.equal(end.score, report.score);

    // What the page played, every tap where the game got it, replayed by the desktop game.
    const played = await page.evaluate((file) => window.Module.FS.readFile(file, { encoding: 'utf8' }), report.played);
    const desktop = desktopPlays(played);
    assert.equal(report.score, desktop.dump.score);
    assert.equal(desktopPlays(readFileSync(join(ROOT, 'tests/walkthrough/walkthrough.tob'), 'utf8')).dump.score, report.score);
    assert.equal(end.timeCount, desktop.dump.timeCount);
    assert.deepEqual(end.flags, desktop.dump.flags);
    assert.deepEqual(end.store, desktop.dump.store);
    for (let k = 1; k <= 5; ++k) assert.equal(find(end.tree, `scoremc.L${k}`).frame, find(desktop.dump.tree, `scoremc.L${k}`).frame);
    await assertSame(page, shot, desktop.picture, undefined, 'the score screen');

    assert.equal(await page.evaluate(() => localStorage.getItem('tobrisen:t29')), 'true');
    assert.equal(await page.evaluate(() => localStorage.getItem('tobrisen-script:t48')), 'true');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a script the page does not hold is reported, and the game plays on', async () => {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await openPageAt(context, `${url}?script=../assets/manifest.json&verbose`);
    const report = await page.evaluate(() => window.tobrisenScript);
    assert.equal(report.state, 'failed');
    assert.equal(report.code, 2);
    assert.match(report.message, /cannot read \.\.\/assets\/manifest\.json/);
    await waitForState(page, (d) => d.root.label === 'start' && d.time >= 7500);
  } finally {
    await context.close();
  }
});
