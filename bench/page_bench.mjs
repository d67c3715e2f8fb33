#!/usr/bin/env node
// The page's figures, measured in Debian's Chromium on this machine with the built
// site served from localhost (bash scripts/web.sh build first):
//   node bench/page_bench.mjs [SITE]        (default build-web/site)
// Prints one "== " line per figure beside its aim. A figure the page cannot give yet
// (no control drawn to click, no run loop) says "not measured yet" with the reason.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = resolve(fileURLToPath(new URL('..', import.meta.url)));
const pageDir = join(root, 'web', 'page');
// The page's own tooling, installed by scripts/web.sh build.
const { chromium } = createRequire(join(pageDir, 'package.json'))('playwright-core');
const { startServer } = await import(pathToFileURL(join(pageDir, 'tools', 'serve.mjs')).href);
const { launchOptions, waitForServiceWorker, waitUntilStarted } = await import(
  pathToFileURL(join(pageDir, 'tools', 'chromium.mjs')).href);

const site = resolve(process.argv[2] ?? join(root, 'build-web', 'site'));
const runs = Number(process.env.PAGE_RUNS ?? 5);
const gzippedSizes = new Map();
function gzippedSize(file) {
  if (!gzippedSizes.has(file)) gzippedSizes.set(file, gzipSync(readFileSync(file), { level: 9 }).length);
  return gzippedSizes.get(file);
}

const kb = (bytes) => `${Math.round(bytes / 1024)} KB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Marks, in the page's own clock (0 = the start of navigation), the first click a
// person makes, and collects every task longer than 50 ms.
function instrument() {
  window.tobrinBench = { firstClick: undefined, longTasks: [] };
  addEventListener('click', (event) => {
    if (event.isTrusted && window.tobrinBench.firstClick === undefined) {
      window.tobrinBench.firstClick = performance.now();
    }
  }, { capture: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.tobrinBench.longTasks.push(entry.duration);
  }).observe({ type: 'longtask', buffered: true });
}

// Everything a first visit downloads, the service worker's copies for offline use too,
// counted where it leaves the server, each file as gzip -9 would send it.
async function firstVisit(browser) {
  const sent = [];
  const server = await startServer({ site, onServe: (file) => sent.push(file) });
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await waitUntilStarted(page);
    await waitForServiceWorker(page);
    await page.waitForLoadState('networkidle');
    const raw = sent.reduce((sum, file) => sum + readFileSync(file).length, 0);
    const gzipped = sent.reduce((sum, file) => sum + gzippedSize(file), 0);
    return { files: sent.length, raw, gzipped };
  } finally {
    await context.close();
    await server.close();
  }
}

// From navigation to the first click the page answers, on a first visit (nothing kept).
async function firstClick(browser, server) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.addInitScript(instrument);
    await page.goto(server.url);
    await waitUntilStarted(page);
    const ready = await page.evaluate(() => performance.getEntriesByName('tobrin-ready')[0]?.startTime ?? NaN);
    const core = await page.evaluate(() => document.documentElement.dataset.core);
    const control = page.locator('#window button:enabled').first();
    if ((await control.count()) === 0) return { ready, core, clicked: null };
    await control.click();
    const clicked = await page.evaluate(() => window.tobrinBench.firstClick);
    return { ready, core, clicked };
  } finally {
    await context.close();
  }
}

// A counting loop that never halts: 000 LOAD 020, 001 INC, 002 STO 020, 003 JMP 000.
function loopingProgram(folder) {
  const cells = Array(1000).fill(0);
  cells.splice(0, 4, 1020, 7000, 2020, 5000);
  const file = join(folder, 'loop.ram');
  writeFileSync(file, `${cells.join('\n')}\n`);
  return file;
}

async function openProgram(page, file) {
  const open = page.getByRole('button', { name: 'Open RAM', exact: true });
  if ((await open.count()) === 0) return false;
  const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 5_000 }), open.click()]);
  await chooser.setFiles(file);
  return true;
}

// Runs the loop at the fastest speed for a few seconds and takes the longest task.
async function whileRunning(browser, server, folder) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.addInitScript(instrument);
    await page.goto(server.url);
    await waitUntilStarted(page);
    const run = page.getByRole('button', { name: 'Run Macro Code', exact: true });
    const speed = page.getByRole('slider', { name: 'Run Speed', exact: true });
    if ((await run.count()) === 0 || (await speed.count()) === 0) return { reason: 'no Run Macro Code and Run Speed drawn' };
    if (!(await openProgram(page, loopingProgram(folder)))) return { reason: 'no Open RAM drawn' };
    await speed.focus();
    await page.keyboard.press('End');
    await page.evaluate(() => { window.tobrinBench.longTasks = []; });
    await run.click();
    await page.waitForTimeout(5_000);
    const longTasks = await page.evaluate(() => window.tobrinBench.longTasks);
    return { longTasks };
  } finally {
    await context.close();
  }
}

// From a click on One Macro Step to the frame that shows the step, several times, in
// the looping program (a micro step's click shows its blink first and applies a second
// later, by the blink timer).
async function stepRepaint(browser, server, folder) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await waitUntilStarted(page);
    const step = page.getByRole('button', { name: 'One Macro Step', exact: true });
    if ((await step.count()) === 0) return { reason: 'no One Macro Step drawn' };
    if (!(await openProgram(page, loopingProgram(folder)))) return { reason: 'no Open RAM drawn' };
    await page.evaluate(() => {
      window.tobrinRepaints = [];
      addEventListener('click', (event) => {
        // After the click's handlers, the next frame; the message after it comes once
        // that frame is drawn.
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => window.tobrinRepaints.push(performance.now() - event.timeStamp);
          channel.port2.postMessage(null);
        });
      }, { capture: true });
    });
    const counter = page.locator('#tb-lb_ACC_AC');
    const before = await counter.textContent();
    for (let i = 0; i < 20; i += 1) {
      await step.click();
      await page.waitForTimeout(50);
    }
    // The steps were taken: the loop's four instructions went round and counted up.
    if ((await counter.textContent()) === before) return { reason: 'the steps changed nothing' };
    return { repaints: await page.evaluate(() => window.tobrinRepaints) };
  } finally {
    await context.close();
  }
}

const progress = (what) => process.stderr.write(`page bench: ${what}\n`);
const browser = await chromium.launch(launchOptions());
const server = await startServer({ site });
const folder = mkdtempSync(join(tmpdir(), 'tobrin-page-bench-'));
const lines = [];
try {
  progress('first visit');
  const visit = await firstVisit(browser);
  lines.push(`== page: first visit downloads ${kb(visit.gzipped)} gzipped (${visit.files} files, ${kb(visit.raw)} as sent) (aim <= 1 MB)`);

  const clicks = [];
  progress('first click');
  for (let i = 0; i < runs; i += 1) clicks.push(await firstClick(browser, server));
  const ready = median(clicks.map((c) => c.ready));
  if (clicks.every((c) => c.clicked !== null)) {
    lines.push(`== page: navigation to the first usable click ${ms(median(clicks.map((c) => c.clicked)))} (page and core ready after ${ms(ready)}), median of ${runs} first visits (aim <= 1 s)`);
  } else {
    const what = clicks[0].core === 'ready' ? 'page and core ready' : 'page ready, no core built';
    lines.push(`== page: navigation to the first usable click not measured yet (no control drawn to click; ${what} after ${ms(ready)}, median of ${runs}) (aim <= 1 s)`);
  }

  progress('running');
  const running = await whileRunning(browser, server, folder);
  if (running.longTasks) {
    const longest = running.longTasks.length ? ms(Math.max(...running.longTasks)) : 'none over 50 ms';
    lines.push(`== page: longest task while running at the fastest speed ${longest} (${running.longTasks.length} over 50 ms in 5 s) (aim: none longer than 50 ms)`);
  } else {
    lines.push(`== page: longest task while running not measured yet (${running.reason}) (aim: none longer than 50 ms)`);
  }

  progress('repaint');
  const repaint = await stepRepaint(browser, server, folder);
  if (repaint.repaints?.length) {
    lines.push(`== page: a step's repaint ${ms(median(repaint.repaints))} median, ${ms(Math.max(...repaint.repaints))} longest of ${repaint.repaints.length} (aim <= 16 ms)`);
  } else {
    lines.push(`== page: a step's repaint not measured yet (${repaint.reason ?? 'no frame seen'}) (aim <= 16 ms)`);
  }
} finally {
  await browser.close();
  await server.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(lines.join('\n'));
