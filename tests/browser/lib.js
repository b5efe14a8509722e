// What the browser test and the measuring script share: a static server for the
// built site, Debian's Chromium, a phone-sized page, taps by UI name, reading
// talks through, and the save as the page keeps it in IndexedDB.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.TP_CHROMIUM || '/usr/lib/chromium/chromium';
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Serves `root` on 127.0.0.1. `server.fail` (a function of the path) answers 404
// where it returns true; with `server.offline` every request's connection drops,
// as with no network; `server.root` may change between requests.
function serve(root) {
  const server = http.createServer((req, res) => {
    if (server.offline) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://x');
    let rel = decodeURIComponent(url.pathname).replace(/^\/+/, '');
    if (rel === '' || rel.endsWith('/')) rel += 'index.html';
    const file = path.join(server.root, rel);
    server.requests.push(rel);
    if (!file.startsWith(server.root) || (server.fail && server.fail(rel)) || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(res);
  });
  server.root = path.resolve(root);
  server.requests = [];
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.url = `http://127.0.0.1:${server.address().port}/`;
    resolve(server);
  }));
}

async function launch(profileDir) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profileDir,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
  });
}

function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// A new phone-sized tab (or `viewport`); its console lines are kept in page.lines.
async function phonePage(browser, viewport = PHONE) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.on('console', (m) => page.lines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => page.lines.push(`pageerror: ${e.message}`));
  return page;
}

async function waitFor(what, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await sleep(50);
  }
}

async function firstFrame(page, timeoutMs = 30000) {
  return waitFor('the first frame', () => page.evaluate(() => window.timeParcel && window.timeParcel.firstFrameMs()),
                 timeoutMs);
}

async function find(page, name) {
  return page.evaluate((n) => window.timeParcel.find(n), name);
}

// Taps the element named `name` with a touch, once it takes taps (as `tap @NAME`).
// A page's touch lands frames after the query, so an element still moving in (a
// popup opening) is tapped once it has stopped, where a player would tap it.
async function tap(page, name, timeoutMs = 30000) {
  let last = null;
  const at = await waitFor(`@${name} standing still`, async () => {
    const now = await find(page, name);
    const still = now && last && Math.abs(now.x - last.x) < 0.5 && Math.abs(now.y - last.y) < 0.5;
    last = now;
    if (!still) await sleep(50);
    return still ? now : null;
  }, timeoutMs);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// Taps through the talks on screen, as `read-talks` does, until none has run for
// `quietMs` and, when given, `until` takes taps. `onPage` sees each typed-out page.
async function readTalks(page, { until = null, quietMs = 1500, timeoutMs = 90000, onPage = null } = {}) {
  const end = Date.now() + timeoutMs;
  let quietSince = Date.now();
  let pages = 0;
  while (Date.now() < end) {
    const talk = await page.evaluate(() => window.timeParcel.talk());
    if (talk && talk.talking) {
      quietSince = Date.now();
      if (talk.pageComplete) {
        if (onPage) await onPage(pages);
        pages += 1;
        await page.touchscreen.tap(talk.tap.x, talk.tap.y);
        await sleep(150);
        continue;
      }
    } else if (Date.now() - quietSince >= quietMs && (!until || (await find(page, until)))) {
      return pages;
    }
    await sleep(60);
  }
  throw new Error(`talks did not end within ${timeoutMs} ms (${pages} pages read)`);
}

// The save's rows as the page keeps them: the store's files (its write-ahead log
// too) read back out of IndexedDB, where the page syncs them, and opened with
// SQLite. Null when there is none.
async function readSave(page) {
  // What the game saved reaches IndexedDB a moment later: the rows are read once
  // its copy to storage is done (waiting at most 10 s), not halfway through it.
  const end = Date.now() + 10000;
  while (Date.now() < end && await page.evaluate(() => Boolean(window.Module && window.Module.tpSyncing))) {
    await sleep(50);
  }
  const files = await page.evaluate(async () => {
    const out = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((ok, fail) => {
        const r = indexedDB.open(name);
        r.onsuccess = () => ok(r.result);
        r.onerror = () => fail(r.error);
      });
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); continue; }
      const entries = await new Promise((ok, fail) => {
        const found = [];
        const r = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        r.onsuccess = () => {
          const c = r.result;
          if (!c) { ok(found); return; }
          found.push([String(c.key), c.value]);
          c.continue();
        };
        r.onerror = () => fail(r.error);
      });
      db.close();
      for (const [key, value] of entries) {
        const m = /\/(prefs\.sqlite3(?:-wal)?)$/.exec(key);
        if (!m || !value || !value.contents) continue;
        const bytes = new Uint8Array(value.contents.buffer || value.contents);
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[m[1]] = btoa(s);
      }
    }
    return out;
  });
  if (!files['prefs.sqlite3']) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-save-'));
  for (const [name, base64] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), Buffer.from(base64, 'base64'));
  try {
    const json = execFileSync('python3', ['-c',
      'import json,sqlite3,sys; db=sqlite3.connect(sys.argv[1]); '
      + 'print(json.dumps(dict(db.execute("SELECT key, value FROM prefs").fetchall())))',
      path.join(dir, 'prefs.sqlite3')]);
    return JSON.parse(json.toString());
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// From now on the page's clock runs `ms` ahead at every load of this tab (kept in
// sessionStorage, so that reloads keep it), as for a player coming back later.
async function installClockShift(page) {
  await page.evaluateOnNewDocument(() => {
    const shift = Number(sessionStorage.getItem('tpClockShift')) || 0;
    if (!shift) return;
    const RealDate = Date;
    const now = () => RealDate.now() + shift;
    function ShiftedDate(...args) {
      if (!new.target) return new RealDate(now()).toString();
      return args.length ? new RealDate(...args) : new RealDate(now());
    }
    ShiftedDate.prototype = RealDate.prototype;
    ShiftedDate.now = now;
    ShiftedDate.parse = RealDate.parse;
    ShiftedDate.UTC = RealDate.UTC;
    Date = ShiftedDate; // eslint-disable-line no-global-assign
  });
}
async function setClockShift(page, ms) {
  await page.evaluate((v) => sessionStorage.setItem('tpClockShift', String(v)), ms);
}

module.exports = { PHONE, serve, launch, phonePage, sleep, waitFor, firstFrame, find, tap, readTalks, readSave,
                   installClockShift, setClockShift };
