// Figures of the browser build, measured in Debian's headless Chromium:
//   sizes      every file of the site and the total, plain and gzipped (-9)
//   start      page load to the first frame, fresh profile each time (median of runs),
//              and on a second visit in the same profile (the browser started again)
//   idle CPU   the browser's processes with the main screen standing still
//   reloads    the save through 20 reloads with a send between each
//
//   node measure.js SITE_DIR [--runs N] [--reloads N] [--idle-seconds S] [--dpr R]
'use strict';

const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const t = require('./lib');

const args = process.argv.slice(2);
const site = path.resolve(args[0] || 'build/web/site');
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 ? Number(args[i + 1]) : fallback;
}
const runs = option('--runs', 5);
const reloads = option('--reloads', 20);
const idleSeconds = option('--idle-seconds', 10);
const viewport = { ...t.PHONE, deviceScaleFactor: option('--dpr', t.PHONE.deviceScaleFactor) };

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor((s.length - 1) / 2)];
}

function sizes() {
  const rows = [];
  const walk = (dir) => {
    for (const name of fs.readdirSync(dir).sort()) {
      const file = path.join(dir, name);
      if (fs.statSync(file).isDirectory()) walk(file);
      else {
        const data = fs.readFileSync(file);
        rows.push({ file: path.relative(site, file), bytes: data.length,
                    gzip: zlib.gzipSync(data, { level: 9 }).length });
      }
    }
  };
  walk(site);
  const total = rows.reduce((a, r) => ({ bytes: a.bytes + r.bytes, gzip: a.gzip + r.gzip }), { bytes: 0, gzip: 0 });
  console.log('files (bytes, gzipped):');
  for (const r of rows.filter((x) => x.bytes > 20000)) {
    console.log(`  ${r.file.padEnd(28)} ${String(r.bytes).padStart(10)} ${String(r.gzip).padStart(10)}`);
  }
  const small = rows.filter((x) => x.bytes <= 20000);
  console.log(`  ${(`${small.length} smaller files`).padEnd(28)} ${String(small.reduce((a, r) => a + r.bytes, 0)).padStart(10)}`
              + ` ${String(small.reduce((a, r) => a + r.gzip, 0)).padStart(10)}`);
  const mb = (n) => (n / 1e6).toFixed(2);
  console.log(`size: ${mb(total.bytes)} MB, ${mb(total.gzip)} MB gzipped (goal at most 2.5 MB gzipped)`);
  // The music is fetched after the start: the first frame waits for the rest only.
  const later = rows.filter((x) => x.file.startsWith('streamed' + path.sep));
  const laterGzip = later.reduce((a, r) => a + r.gzip, 0);
  console.log(`  of which the start waits for ${mb(total.gzip - laterGzip)} MB gzipped; `
              + `${mb(laterGzip)} MB (${later.length} music files) come after it`);
}

// Process ids of the browser and everything it started.
function processTree(root) {
  const parents = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), Number(fields[1]));
    } catch (e) { /* gone */ }
  }
  const tree = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, ppid] of parents) {
      if (!tree.has(pid) && tree.has(ppid)) { tree.add(pid); grew = true; }
    }
  }
  return [...tree];
}

function cpuTicks(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      sum += Number(fields[11]) + Number(fields[12]);  // utime + stime
    } catch (e) { /* gone */ }
  }
  return sum;
}

async function start(server) {
  const times = [];
  const fromLoad = [];
  for (let i = 0; i < runs; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-measure-'));
    const browser = await t.launch(profile);
    try {
      const page = await t.phonePage(browser, viewport);
      await page.goto(server.url, { waitUntil: 'load' });
      const ms = await t.firstFrame(page);
      const load = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventStart);
      times.push(ms);
      fromLoad.push(ms - load);
    } finally {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  console.log(`first frame: median ${median(times).toFixed(0)} ms from navigation start `
              + `(runs: ${times.map((x) => x.toFixed(0)).join(', ')}; goal at most 400 ms); `
              + `median ${median(fromLoad).toFixed(0)} ms after the load event`);

  const again = [];
  for (let i = 0; i < runs; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-measure-'));
    try {
      for (const visit of [1, 2]) {
        const browser = await t.launch(profile);
        try {
          const page = await t.phonePage(browser, viewport);
          await page.goto(server.url, { waitUntil: 'load' });
          const ms = await t.firstFrame(page);
          if (visit === 2) again.push(ms);
          else await t.sleep(3000);  // what the first visit keeps is copied out
        } finally {
          await browser.close();
        }
      }
    } finally {
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  console.log(`first frame, second visit: median ${median(again).toFixed(0)} ms from navigation start `
              + `(runs: ${again.map((x) => x.toFixed(0)).join(', ')})`);
}

// Counts the animation frames in which the page drew into its canvas (WebGL
// or 2D): the frames it presented.
async function countFramesDrawn(page) {
  await page.evaluateOnNewDocument(() => {
    window.tpMeasure = { presents: 0, drew: false };
    const drawing = [[WebGLRenderingContext, ['drawArrays', 'drawElements']],
                     [WebGL2RenderingContext, ['drawArrays', 'drawElements']],
                     [CanvasRenderingContext2D, ['putImageData']]];
    for (const [Context, names] of drawing) {
      for (const name of names) {
        const draw = Context.prototype[name];
        Context.prototype[name] = function (...args) {
          window.tpMeasure.drew = true;
          return draw.apply(this, args);
        };
      }
    }
    const tick = () => {
      if (window.tpMeasure.drew) window.tpMeasure.presents += 1;
      window.tpMeasure.drew = false;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
}

async function idleAndReloads(server) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tp-measure-'));
  const browser = await t.launch(profile);
  try {
    const page = await t.phonePage(browser, viewport);
    await t.installClockShift(page);
    await countFramesDrawn(page);
    await page.goto(server.url, { waitUntil: 'load' });
    await t.firstFrame(page);
    await t.tap(page, 'TapToStart');
    await t.readTalks(page, { until: 'I_Water' });
    await t.tap(page, 'I_Water');
    await t.tap(page, 'ButtonSend');
    await t.readTalks(page, { until: 'ButtonMenuOpen' });
    // The result numbers and the list settle, and the gauges fill to their new
    // values at their own pace per frame (a whole bar takes some 7 s).
    await t.sleep(12000);

    const hz = 100;  // USER_HZ on Linux
    const pids = processTree(browser.process().pid);
    const before = cpuTicks(pids);
    const presentsBefore = await page.evaluate(() => window.tpMeasure.presents);
    const wallStart = Date.now();
    await t.sleep(idleSeconds * 1000);
    const used = (cpuTicks(pids) - before) / hz;
    const wall = (Date.now() - wallStart) / 1000;
    const presents = (await page.evaluate(() => window.tpMeasure.presents)) - presentsBefore;
    console.log(`idle CPU: ${(100 * used / wall).toFixed(1)}% of a core over ${wall.toFixed(0)} s, `
                + `${pids.length} browser processes (goal under 5%); `
                + `${(presents / wall).toFixed(1)} frames drawn a second`);

    let sent = (await t.readSave(page)).ItemKey_I_Water;
    const started = Date.now();
    for (let i = 1; i <= reloads; i++) {
      // 31 minutes later each time, so that the energy for the next send is back.
      await t.setClockShift(page, i * 31 * 60 * 1000);
      await page.reload({ waitUntil: 'load' });
      await t.firstFrame(page);
      await t.readTalks(page, { until: 'I_Water' });
      const kept = await t.readSave(page);
      assert.strictEqual(kept.ItemKey_I_Water, sent, `reload ${i}: the save lost a send`);
      await t.tap(page, 'I_Water');
      await t.tap(page, 'ButtonSend');
      await t.readTalks(page, { until: 'ButtonMenuOpen' });
      sent += 1;
      assert.strictEqual((await t.readSave(page)).ItemKey_I_Water, sent, `reload ${i}: the send was not saved`);
      process.stdout.write(`  reload ${i}: ${sent} waters saved\n`);
    }
    await page.reload({ waitUntil: 'load' });
    await t.firstFrame(page);
    const last = await t.readSave(page);
    assert.strictEqual(last.ItemKey_I_Water, sent);
    console.log(`reloads: the save survived ${reloads} reloads with a send between each `
                + `(${sent} waters sent in all, ${((Date.now() - started) / 1000).toFixed(0)} s)`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  sizes();
  console.log(`page: ${viewport.width} x ${viewport.height} CSS pixels at pixel ratio ${viewport.deviceScaleFactor}`);
  const server = await t.serve(site);
  try {
    await start(server);
    await idleAndReloads(server);
  } finally {
    server.close();
  }
}

main().catch((err) => { console.error(err.stack || err); process.exitCode = 1; });
