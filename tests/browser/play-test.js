// The browser build in Chromium at a phone's size, played with touches by UI name:
// the opening to the first water, a reload that keeps the save and the screen,
// the menu, the page turned sideways and back, WebGL when asked, a start with no
// network, a new build replacing the offline copy, a reload in the middle of a
// send, a failed copy to storage, refused storage, and missing game data.
//
//   node play-test.js SITE_DIR [SHOTS_DIR]
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('./lib');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.resolve(process.argv[3] || 'build/web/shots');
fs.mkdirSync(shots, { recursive: true });

const steps = [];
async function step(name, body) {
  const start = Date.now();
  try {
    await body();
    steps.push(`ok   ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
    console.log(steps[steps.length - 1]);
  } catch (err) {
    console.log(`FAIL ${name}: ${err.stack || err}`);
    throw err;
  }
}

function shot(page, name) {
  return page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// A copy of the site whose build hash is `build`, as the next build would be.
function rebuiltCopy(from, build) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-site-'));
  fs.cpSync(from, to, { recursive: true });
  const old = fs.readFileSync(path.join(from, 'index.html'), 'utf8').match(/data-build="([^"]+)"/)[1];
  for (const rel of ['index.html', 'sw.js']) {
    const file = path.join(to, rel);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(old).join(build));
  }
  return to;
}

async function main() {
  const server = await t.serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-profile-'));
  const browser = await t.launch(profile);
  let page;
  const failLines = () => (page ? page.lines.filter((l) => /^(error|pageerror)/.test(l)) : []);
  try {
    page = await t.phonePage(browser);

    await step('the page loads and shows Tap to Start', async () => {
      await page.goto(server.url, { waitUntil: 'load' });
      await t.firstFrame(page);
      await t.waitFor('@TapToStart', () => t.find(page, 'TapToStart'), 30000);
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const box = c.getBoundingClientRect();
        return { w: c.width, h: c.height, cssW: box.width, cssH: box.height,
                 scrollable: document.scrollingElement.scrollHeight > innerHeight };
      });
      // The drawing buffer is the CSS box at the device's pixel ratio.
      assert.deepStrictEqual(canvas, { w: 390 * 3, h: 844 * 3, cssW: 390, cssH: 844, scrollable: false });
      await t.sleep(800);
      await shot(page, 'first_screen');
    });

    await step('the opening plays with touches to the first water', async () => {
      await t.tap(page, 'TapToStart');
      let talkShot = false;
      await t.readTalks(page, {
        until: 'I_Water',
        onPage: async () => {
          if (!talkShot) { talkShot = true; await shot(page, 'talk'); }
        },
      });
      assert.ok(talkShot, 'the opening showed no talk');
      await t.tap(page, 'I_Water');
      await t.tap(page, 'ButtonSend');
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      await t.sleep(800);
      await shot(page, 'item_list');
      const save = await t.readSave(page);
      assert.ok(save, 'no save in IndexedDB');
      assert.strictEqual(save.PrefKey_1, 1, 'the opening is not saved as done');
      assert.strictEqual(save.ItemKey_I_Water, 1, 'the water is not saved as sent');
      // The page's sounds are encoded smaller than the desktop's: each one the
      // opening played (the music, the noise, the effects) must have been read.
      const unread = page.lines.filter((l) => /Sound .* cannot be read/.test(l));
      assert.deepStrictEqual(unread, [], 'a sound of the page cannot be read');
    });

    await step('a reload keeps the save and comes back to the main screen', async () => {
      const before = await t.readSave(page);
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      assert.strictEqual(await t.find(page, 'TapToStart'), null, 'the opening starts again');
      assert.ok(await t.find(page, 'I_Water'), 'the item list is not back');
      const after = await t.readSave(page);
      for (const key of ['PrefKey_1', 'ItemKey_I_Water', 'PrefKey_4', 'PrefKey_6']) {
        assert.strictEqual(after[key], before[key], `${key} changed over the reload`);
      }
      await shot(page, 'after_reload');
    });

    await step('the menu opens by touch', async () => {
      await t.tap(page, 'ButtonMenuOpen');
      await t.waitFor('@ButtonMenuClose', () => t.find(page, 'ButtonMenuClose'), 10000);
      await t.sleep(800);
      await shot(page, 'menu');
      await t.tap(page, 'ButtonMenuClose');
      await t.waitFor('@ButtonMenuOpen', () => t.find(page, 'ButtonMenuOpen'), 10000);
    });

    await step('the page turns sideways and back, and the frame follows the canvas', async () => {
      for (const [name, viewport] of [['sideways', { ...t.PHONE, width: 844, height: 390 }], ['upright', t.PHONE]]) {
        await page.setViewport(viewport);
        await t.waitFor(`the canvas ${name}`, () => page.evaluate((v) => {
          const c = document.getElementById('canvas');
          return c.width === v.width * 3 && c.height === v.height * 3;
        }, viewport), 10000);
        await t.sleep(800);
        await shot(page, `turned_${name}`);
        // Taps still land where the frame shows the buttons.
        await t.tap(page, 'ButtonMenuOpen');
        await t.waitFor('@ButtonMenuClose', () => t.find(page, 'ButtonMenuClose'), 10000);
        await t.tap(page, 'ButtonMenuClose');
        await t.waitFor('@ButtonMenuOpen', () => t.find(page, 'ButtonMenuOpen'), 10000);
      }
    });

    await step('the page draws in software here, and through WebGL when asked', async () => {
      // Chromium here has WebGL on the CPU only (SwiftShader).
      assert.ok(page.lines.some((l) => /Renderer: software/.test(l)), 'the page does not draw in software');
      await page.goto(`${server.url}?renderer=webgl`, { waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      assert.ok(page.lines.some((l) => /Renderer: opengles2/.test(l)), 'the page does not draw through WebGL');
      await t.sleep(800);
      await shot(page, 'item_list_webgl');
      await page.goto(server.url, { waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
    });

    await step('the game starts with no network', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      await t.waitFor('the offline copy', () => page.evaluate(() => !!navigator.serviceWorker.controller), 10000);
      server.offline = true;
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      assert.strictEqual((await t.readSave(page)).ItemKey_I_Water, 1);
      server.offline = false;
    });

    await step('a new build replaces the offline copy on the next visit', async () => {
      const next = 'nextbuild0000000';
      server.root = rebuiltCopy(site, next);
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      assert.strictEqual(await page.evaluate(() => window.timeParcel.build), next);
      await t.waitFor('only the new cache', async () => {
        const keys = await page.evaluate(() => caches.keys());
        return keys.length === 1 && keys[0] === `timeparcel-${next}`;
      }, 15000);
      const cached = await page.evaluate(async (b) => {
        const c = await caches.open(`timeparcel-${b}`);
        return (await c.keys()).map((r) => new URL(r.url).pathname + new URL(r.url).search);
      }, next);
      assert.ok(cached.includes(`/timeparcel.wasm?v=${next}`), `the new cache lacks the game: ${cached}`);
      fs.rmSync(server.root, { recursive: true, force: true });
      server.root = site;
    });

    await step('a reload in the middle of a send keeps a whole save', async () => {
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      const before = await t.readSave(page);
      await t.tap(page, 'I_Water');
      await t.tap(page, 'ButtonSend');
      await t.sleep(300);
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      const after = await t.readSave(page);
      const sent = after.ItemKey_I_Water - before.ItemKey_I_Water;
      assert.ok(sent === 0 || sent === 1, `water count went from ${before.ItemKey_I_Water} to ${after.ItemKey_I_Water}`);
      // Money and the send count move together: a save is one send or none.
      assert.strictEqual(after.PrefKey_6 - before.PrefKey_6, sent * 500, 'money does not match the sends');
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
    });

    await step('a copy to storage that fails is tried again', async () => {
      await page.evaluate(() => {
        const fsys = window.Module.FS;
        const real = fsys.syncfs;
        let fail = true;
        fsys.syncfs = function (populate, callback) {
          if (!populate && fail) {
            fail = false;
            setTimeout(() => callback(new Error('a file vanished under the copy')), 0);
            return;
          }
          return real.apply(this, arguments);
        };
      });
      const before = await t.readSave(page);
      await t.tap(page, 'I_Water');
      await t.tap(page, 'ButtonSend');
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      await t.waitFor('the send in storage', async () =>
        (await t.readSave(page)).ItemKey_I_Water === before.ItemKey_I_Water + 1, 15000);
      assert.ok(page.lines.some((l) => /^warn.*trying again/.test(l)), 'the failed copy was not told');
    });

    await step('errors on the page: none so far', async () => {
      const lines = failLines();
      assert.strictEqual(lines.length, 0, lines.join('\n'));
    });
    await page.close();
    page = null;

    await step('refused storage: the game plays on and says why', async () => {
      const ctx = await browser.createBrowserContext();
      page = await ctx.newPage();
      await page.setViewport(t.PHONE);
      page.lines = [];
      page.on('console', (m) => page.lines.push(`${m.type()}: ${m.text()}`));
      page.on('pageerror', (e) => page.lines.push(`pageerror: ${e.message}`));
      await page.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };
      });
      await page.goto(server.url, { waitUntil: 'load' });
      await t.firstFrame(page);
      await t.waitFor('the not-saved notice', () => t.find(page, 'TextNotSaved'), 20000);
      await t.sleep(800);
      await shot(page, 'storage_refused');
      await t.tap(page, 'TapToStart');
      await t.waitFor('the opening talk', async () => {
        const talk = await page.evaluate(() => window.timeParcel.talk());
        return talk && talk.pageComplete;
      }, 30000);
      assert.ok(page.lines.some((l) => /sav|storage/i.test(l)), 'no line says the progress cannot be kept');
      assert.deepStrictEqual(page.lines.filter((l) => /^pageerror/.test(l)), []);
      await ctx.close();
      page = null;
    });

    await step('missing game data: the page says so once and stops', async () => {
      const ctx = await browser.createBrowserContext();
      page = await ctx.newPage();
      page.lines = [];
      page.on('console', (m) => page.lines.push(`${m.type()}: ${m.text()}`));
      page.on('pageerror', (e) => page.lines.push(`pageerror: ${e.message}`));
      server.fail = (rel) => rel.endsWith('.data');
      await page.goto(server.url, { waitUntil: 'load' });
      await t.waitFor('the failure note', () => page.evaluate(
        () => document.getElementById('loading').classList.contains('failed')), 20000);
      await t.sleep(500);
      assert.strictEqual(await page.evaluate(() => window.timeParcel.firstFrameMs()), null);
      assert.strictEqual(page.lines.filter((l) => /Time Parcel:/.test(l)).length, 1, page.lines.join('\n'));
      server.fail = null;
      await ctx.close();
      page = null;
    });
  } catch (err) {
    if (page) {
      console.log('--- page console ---');
      console.log(page.lines.slice(-40).join('\n'));
      await shot(page, 'failure').catch(() => {});
    }
    throw err;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`browser test: ${steps.length} steps passed; screenshots in ${shots}`);
}

main().catch(() => { process.exitCode = 1; });
