#!/usr/bin/env node
// A static server for the finished site, for `bash scripts/web.sh`, the browser tests
// and bench/. It serves files and nothing else: no listing, nothing outside the site,
// only on this machine unless told otherwise.
//   node tools/serve.mjs SITE [--port 8080] [--host 127.0.0.1] [--base /path/]
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.ts': 'text/plain; charset=utf-8',
};

// The file a request names below the site, or null: a path that leaves the site, or
// that a host would not serve (a NUL byte, a bad escape), names nothing.
export function fileFor(site, base, requestUrl) {
  const path = new URL(requestUrl, 'http://host').pathname;
  if (!path.startsWith(base)) return null;
  let relative;
  try {
    relative = decodeURIComponent(path.slice(base.length));
  } catch {
    return null;
  }
  if (relative.includes('\0')) return null;
  const root = resolve(site);
  let file = resolve(root, `.${sep}${relative}`);
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    if (statSync(file).isDirectory()) file = join(file, 'index.html');
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// onServe(path, bytes) is told of every file sent, for measuring what a visit downloads.
export function startServer({ site, port = 0, host = '127.0.0.1', base = '/', onServe } = {}) {
  const server = createServer((request, response) => {
    const headers = { 'X-Content-Type-Options': 'nosniff', 'Cache-Control': 'no-cache' };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = fileFor(site, base, request.url ?? '/');
    if (!file) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    const { size } = statSync(file);
    response.writeHead(200, {
      ...headers,
      'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
      'Content-Length': size,
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    onServe?.(file, size);
    createReadStream(file).pipe(response);
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once('error', rejectStart);
    server.listen(port, host, () => {
      const address = server.address();
      const shownHost = host === '127.0.0.1' || host === '::1' ? 'localhost' : host;
      resolveStart({
        server,
        url: `http://${shownHost}:${address.port}${base}`,
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(() => done());
          }),
      });
    });
  });
}

function argumentsOf(words) {
  const options = { site: undefined, port: 8080, host: '127.0.0.1', base: '/' };
  for (let i = 0; i < words.length; i += 1) {
    const word = words[i];
    if (word === '--port') options.port = Number(words[++i]);
    else if (word === '--host') options.host = words[++i];
    else if (word === '--base') options.base = words[++i];
    else if (!word.startsWith('--') && options.site === undefined) options.site = word;
    else throw new Error(`unknown argument: ${word}`);
  }
  if (!options.site) throw new Error('usage: serve.mjs SITE [--port N] [--host H] [--base /path/]');
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) {
    throw new Error('--port takes a number 0..65535');
  }
  if (!options.base.startsWith('/') || !options.base.endsWith('/')) throw new Error('--base starts and ends with /');
  return options;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const { url } = await startServer(argumentsOf(process.argv.slice(2)));
    console.log(`Tobrin is served on ${url} (Ctrl+C stops)`);
  } catch (error) {
    console.error(error instanceof Error ? error.message : error);
    process.exit(1);
  }
}
