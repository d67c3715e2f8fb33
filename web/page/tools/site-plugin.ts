// The parts of the site that Vite does not make by itself: the icons from the
// desktop's one drawing, the web app manifest, and last the service worker, over the
// finished folder.
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Plugin } from 'vite';
import { precacheOf, serviceWorkerSource } from './offline';
import { serviceWorkerFile } from '../src/site-files';

export interface SitePluginOptions {
  site: string;
  iconSvg: string;
  serviceWorkerTemplate: string;
}

const iconSizes = [192, 512];

export const manifest = {
  name: 'Tobrin',
  short_name: 'Tobrin',
  lang: 'en',
  // Relative, so that the installed page starts where it was found on any host.
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#ffffff',
  theme_color: '#2b3442',
  icons: [
    ...iconSizes.map((size) => ({ src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
    { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml' },
  ],
};

function pngOf(svg: string, size: number): Buffer {
  return execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), svg], {
    maxBuffer: 16 * 1024 * 1024,
  });
}

export function sitePlugin(options: SitePluginOptions): Plugin {
  return {
    name: 'tobrin-site',
    apply: 'build',
    buildStart() {
      // The page's build owns these folders of the site alone (the core's files beside
      // them stay): what an earlier build left there would otherwise be listed for
      // offline use and downloaded on every first visit.
      for (const folder of ['assets', 'fonts', 'exercises'])
        rmSync(join(options.site, folder), { recursive: true, force: true });
    },
    generateBundle() {
      this.emitFile({ type: 'asset', fileName: 'icon.svg', source: readFileSync(options.iconSvg) });
      for (const size of iconSizes) {
        this.emitFile({ type: 'asset', fileName: `icon-${size}.png`, source: pngOf(options.iconSvg, size) });
      }
      this.emitFile({
        type: 'asset',
        fileName: 'manifest.webmanifest',
        source: `${JSON.stringify(manifest, null, 2)}\n`,
      });
    },
    closeBundle() {
      const template = readFileSync(options.serviceWorkerTemplate, 'utf8');
      writeFileSync(join(options.site, serviceWorkerFile), serviceWorkerSource(template, precacheOf(options.site)));
    },
  };
}
