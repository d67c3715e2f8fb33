// The page's module on the calling thread against the same module in a worker thread:
// what a state() costs, a run tick with the state read after it (what the page does on
// every tick of its run timer), and 10^5 micro steps. Prints one "==" line per figure.
//
//   node bench/web_api_bench.mjs build-web/site data
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { performance } from 'node:perf_hooks';

const [site, data] = isMainThread ? process.argv.slice(2) : [workerData.site, workerData.data];
const { createTobrin } = await import(pathToFileURL(join(site, 'tobrin.js')).href);
const wasmBinary = readFileSync(join(site, 'tobrin-core.wasm'));
const program = { name: 'multiply.ram', bytes: readFileSync(join(data, 'examples', 'multiply.ram')) };

async function machine() {
  const session = await createTobrin({ wasmBinary });
  session.open([program]);
  return { session, start: session.history().position };
}

// A tick and the state after it; a halted program starts again from its load.
function tickAndRead({ session, start }) {
  if (!session.state().running) {
    session.jumpTo(start);
    session.run();
  }
  const result = session.tick();
  return { result, view: session.state() };
}

function microSteps({ session }, count) {
  for (let i = 0; i < count; ++i) session.microStep();
  return session.state().pc;
}

function perCall(count, call) {
  for (let i = 0; i < Math.min(count, 200); ++i) call();  // warm up
  const begin = performance.now();
  for (let i = 0; i < count; ++i) call();
  return (performance.now() - begin) / count;
}

if (!isMainThread) {
  const m = await machine();
  parentPort.on('message', (ask) => {
    if (ask === 'tick') parentPort.postMessage(tickAndRead(m));
    else if (ask === 'state') parentPort.postMessage(m.session.state());
    else if (ask === 'micro') parentPort.postMessage(microSteps(m, 100000));
    else if (ask === 'end') process.exit(0);
  });
  parentPort.postMessage('ready');
} else {
  const m = await machine();
  const stateMs = perCall(5000, () => m.session.state());
  const tickMs = perCall(5000, () => tickAndRead(m));
  const microBegin = performance.now();
  microSteps(m, 100000);
  const microMs = performance.now() - microBegin;

  const worker = new Worker(new URL(import.meta.url), { workerData: { site, data } });
  const replies = [];
  let waiting = null;
  worker.on('message', (reply) => {
    if (waiting) { const done = waiting; waiting = null; done(reply); } else replies.push(reply);
  });
  const ask = (what) => new Promise((resolve) => {
    waiting = resolve;
    worker.postMessage(what);
  });
  await new Promise((resolve) => { if (replies.length) resolve(); else waiting = resolve; });
  async function roundTrips(what, count) {
    for (let i = 0; i < 200; ++i) await ask(what);
    const begin = performance.now();
    for (let i = 0; i < count; ++i) await ask(what);
    return (performance.now() - begin) / count;
  }
  const workerStateMs = await roundTrips('state', 3000);
  const workerTickMs = await roundTrips('tick', 3000);
  const workerMicroBegin = performance.now();
  await ask('micro');
  const workerMicroMs = performance.now() - workerMicroBegin;
  worker.postMessage('end');

  const us = (ms) => `${(ms * 1000).toFixed(1)} us`;
  console.log(`== page module, calling thread: state() ${us(stateMs)}, run tick + state() ${us(tickMs)}, 10^5 micro steps ${microMs.toFixed(0)} ms (aim: a tick + state() far within a 16 ms frame)`);
  console.log(`== page module, worker thread (round trip): state() ${us(workerStateMs)}, run tick + state() ${us(workerTickMs)}, 10^5 micro steps ${workerMicroMs.toFixed(0)} ms`);
}
