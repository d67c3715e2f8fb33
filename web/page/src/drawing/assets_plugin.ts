// The build's part of the drawing: it lets the page read the art from ui/drawing/art/
// (outside the page's folder) and puts the bundled fonts, cut from the system's font
// packages to the characters the page shows (font_subset.ts), with their licences into
// the site's fonts/ folder (served from there while developing). Vite config:
// plugins: [drawingAssets()].
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import type { Plugin } from 'vite';
import { kBundledFonts, kFontLicences } from './fonts';
import { pageCharacters, subsetFont } from './font_subset';

const repositoryRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../..');

function fontFiles(): Map<string, string> {
  const files = new Map<string, string>();
  for (const font of kBundledFonts) files.set(font.file, font.source);
  for (const [file, source] of Object.entries(kFontLicences)) files.set(file, source);
  return files;
}

export function drawingAssets(): Plugin {
  const files = fontFiles();
  // Each font is cut once per build or server: the cut takes a second or so.
  const cut = new Map<string, Buffer>();
  let characters: string | undefined;
  const content = (file: string, source: string): Buffer => {
    if (!file.endsWith('.woff2')) return readFileSync(source);
    if (!cut.has(file)) cut.set(file, subsetFont(source, (characters ??= pageCharacters(repositoryRoot))));
    return cut.get(file)!;
  };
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
        const file = decodeURIComponent(match![1]);
        response.setHeader('Content-Type', file.endsWith('.woff2') ? 'font/woff2' : 'text/plain');
        response.end(content(file, source));
      });
    },
    generateBundle() {
      for (const [file, source] of files) {
        // A font package missing on the build machine fails the build here, by name.
        this.emitFile({ type: 'asset', fileName: `fonts/${file}`, source: content(file, source) });
      }
    },
  };
}
