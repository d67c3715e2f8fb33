import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { resolve } from 'node:path';
import { defineConfig } from 'vite';
import { sitePlugin } from './tools/site-plugin';
import { pageTranslations } from './tools/translations-plugin';
import { drawingAssets } from './src/drawing/assets_plugin';
import { exercisesPlugin } from './tools/exercises-plugin';

const here = fileURLToPath(new URL('.', import.meta.url));
// scripts/web.sh builds the core into this folder first; the page joins it there.
const site = resolve(process.env.TOBRIN_SITE_DIR ?? resolve(here, '../../build-web/site'));

export default defineConfig({
  // Every address relative, so that the site works below any path of any static host.
  base: './',
  publicDir: false,
  define: {
    __CORE_BUILT__: JSON.stringify(existsSync(resolve(site, 'tobrin-core.js'))),
  },
  build: {
    outDir: site,
    emptyOutDir: false,
    assetsDir: 'assets',
    target: 'es2022',
    reportCompressedSize: false,
  },
  plugins: [
    drawingAssets(),
    exercisesPlugin(resolve(here, '../../data/exercises')),
    pageTranslations({
      translations: resolve(here, '../../translations'),
      tsTable: resolve(here, '../ts_table.py'),
    }),
    sitePlugin({
      site,
      iconSvg: resolve(here, '../../ui/drawing/art/app_icon.svg'),
      serviceWorkerTemplate: resolve(here, 'tools/service-worker.js'),
    }),
  ],
});
