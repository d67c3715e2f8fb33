// The build's part of the drawing: it lets the page read the art from ui/drawing/art/
// (outside the page's folder) and puts the bundled fonts, copied from the system's font
// packages, with their licences into the site's fonts/ folder (served from there while
// developing). Vite config: plugins: [drawingAssets()].
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import type { Plugin } from 'vite';
import { kBundledFonts, kFontLicences } from './fonts';

const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');

function fontFiles(): Map<string, string> {
  const files = new Map<string, string>();
  for (const font of kBundledFonts) files.set(font.file, font.source);
  for (const [file, source] of Object.entries(kFontLicences)) files.set(file, source);
  return files;
}

export function drawingAssets(): Plugin {
  const files = fontFiles();
  return {
    name: 'tobrin-drawing-assets',
    config() {
      return { server: { fs: { allow: [repositoryRoot] } } };
    },
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const match = /^(?:.*\/)?fonts\/([^/?]+)/.exec(request.url ?? '');
        const source = match ? files.get(decodeURIComponent(match[1])) : undefined;
        if (!source) return next();
        response.setHeader('Content-Type', source.endsWith('.ttf') ? 'font/ttf' : 'text/plain');
        response.end(readFileSync(source));
      });
    },
    generateBundle() {
      for (const [file, source] of files) {
        // A font package missing on the build machine fails the build here, by name.
        this.emitFile({ type: 'asset', fileName: `fonts/${file}`, source: readFileSync(source) });
      }
    },
  };
}
