// Takes the page's picture of the window in headless Chromium (Debian's) at the design's
// size and compares it with docs/main_window.png: the share of pixels that differ, a
// picture of where, and the two side by side. Also reports how long a refresh took.
//   vite-node src/drawing/compare_window.ts OUT_DIR
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { chromium } from 'playwright-core';
import { createServer, type Plugin } from 'vite';
import { drawingAssets } from './assets_plugin';

const here = path.dirname(fileURLToPath(import.meta.url));
const repository = path.resolve(here, '../../../..');
const out = path.resolve(process.argv[2] ?? path.join(repository, 'build-web/window-compare'));
mkdirSync(out, { recursive: true });

// The preview writes what the core's module writes, as the site ships it: its files and
// the program the fixture was made from, served as they are (Vite would transform the
// module on every visit).
const site = path.resolve(process.env.TOBRIN_SITE_DIR ?? path.join(repository, 'build-web/site'));
const served: Record<string, [string, string]> = {
  '/core/tobrin-core.js': [path.join(site, 'tobrin-core.js'), 'text/javascript'],
  '/core/tobrin-core.wasm': [path.join(site, 'tobrin-core.wasm'), 'application/wasm'],
  '/core/multiply.ram': [path.join(repository, 'data/examples/multiply.ram'), 'application/octet-stream'],
};
const coreFiles: Plugin = {
  name: 'tobrin-preview-core',
  configureServer(vite) {
    vite.middlewares.use((request, response, next) => {
      const file = served[(request.url ?? '').split('?')[0]];
      if (!file) return next();
      response.setHeader('Content-Type', file[1]);
      response.end(readFileSync(file[0]));
    });
  },
};
const server = await createServer({
  configFile: false,
  root: path.join(here, 'preview'),
  plugins: [drawingAssets(), coreFiles],
  define: {
    __PREVIEW_CORE__: JSON.stringify('/core/tobrin-core.js'),
    __PREVIEW_PROGRAM__: JSON.stringify('/core/multiply.ram'),
  },
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0 },
});
await server.listen();
const address = server.httpServer!.address();
const port = typeof address === 'object' && address ? address.port : 0;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--font-render-hinting=none'],
  // The grids' scroll bars are part of the picture.
  ignoreDefaultArgs: ['--hide-scrollbars'],
});
let refresh: number[] = [];
let focused = '';
// Each visit loads and compiles the core's module: on a busy machine that took longer
// than half a minute.
try {
  const page = await browser.newPage({ viewport: { width: 1010, height: 730 }, deviceScaleFactor: 1 });
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.mouse.move(1009, 729); // no control under the pointer
  refresh = await page.evaluate(() => (window as unknown as { tobrinRefreshMs: number[] }).tobrinRefreshMs);
  await page.screenshot({ path: path.join(out, 'page.png'), clip: { x: 0, y: 0, width: 1010, height: 730 } });
  // The window as it opens, for looking at the splash and the cover.
  await page.goto(`http://127.0.0.1:${port}/index.html?start`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.screenshot({ path: path.join(out, 'page_start.png'), clip: { x: 0, y: 0, width: 1010, height: 730 } });
  await page.goto(`http://127.0.0.1:${port}/index.html?covered`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.screenshot({ path: path.join(out, 'page_covered.png'), clip: { x: 0, y: 0, width: 1010, height: 730 } });
  // Tab to the accumulator's increment, to see the focus mark.
  await page.goto(`http://127.0.0.1:${port}/index.html`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 120000 });
  await page.focus('[data-name="pb_ACC_DEC"]');
  await page.keyboard.press('Shift+Tab');
  await page.screenshot({ path: path.join(out, 'page_focus.png'), clip: { x: 0, y: 0, width: 1010, height: 730 } });
  focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? '');
  // Half the design's width: the whole window, scaled down.
  await page.setViewportSize({ width: 505, height: 400 });
  await page.screenshot({ path: path.join(out, 'page_half.png') });
} finally {
  await browser.close();
  await server.close();
}

const page = PNG.sync.read(readFileSync(path.join(out, 'page.png')));
const desktop = PNG.sync.read(readFileSync(path.join(repository, 'docs/main_window.png')));
if (page.width !== desktop.width || page.height !== desktop.height)
  throw new Error(`page ${page.width}x${page.height}, desktop ${desktop.width}x${desktop.height}`);
const diff = new PNG({ width: page.width, height: page.height });
const beside = new PNG({ width: page.width * 2 + 10, height: page.height });
beside.data.fill(255);
// Pixels whose largest channel difference exceeds each bound.
const bounds = [0, 16, 32, 64, 128];
const beyond = bounds.map(() => 0);
for (let y = 0; y < page.height; ++y) {
  for (let x = 0; x < page.width; ++x) {
    const i = (y * page.width + x) * 4;
    let most = 0;
    for (let k = 0; k < 3; ++k) most = Math.max(most, Math.abs(page.data[i + k] - desktop.data[i + k]));
    bounds.forEach((bound, b) => {
      if (most > bound) ++beyond[b];
    });
    const grey = (desktop.data[i] + desktop.data[i + 1] + desktop.data[i + 2]) / 3;
    const faded = 160 + grey * 0.37;
    diff.data.set(most > 64 ? [255, 0, 0, 255] : most > 0 ? [255, 170, 0, 255] : [faded, faded, faded, 255], i);
    for (const [image, left] of [[desktop, 0], [page, page.width + 10]] as const) {
      const j = (y * beside.width + x + left) * 4;
      beside.data.set(image.data.subarray(i, i + 4), j);
    }
  }
}
writeFileSync(path.join(out, 'diff.png'), PNG.sync.write(diff));
writeFileSync(path.join(out, 'beside.png'), PNG.sync.write(beside));
const total = page.width * page.height;
const percent = (n: number) => ((100 * n) / total).toFixed(2);
const median = refresh[Math.floor(refresh.length / 2)] ?? NaN;
console.log(`pixels of the drawn area: ${total}; differing by more than N in a colour channel:`);
bounds.forEach((bound, b) => console.log(`  > ${bound}: ${beyond[b]} (${percent(beyond[b])} %)`));
const p95 = refresh[Math.floor(refresh.length * 0.95)] ?? NaN;
console.log(
  `refresh after a step (${refresh.length} times): median ${median.toFixed(2)} ms, ` +
    `95 % within ${p95.toFixed(2)} ms, slowest ${refresh.at(-1)?.toFixed(2)} ms`,
);
console.log(`focused after Shift+Tab from acc--: ${focused}`);
console.log(`pictures in ${out}: page.png, diff.png (red: far, orange: near), beside.png`);
