// The window as the desktop's picture shows it, for looking at the page beside
// docs/main_window.png (compare_window.mjs takes its picture).
import type { TobrinSession } from '../../../../api/tobrin-core';
import { drawWindow } from '../draw_window';
import type { Layout } from '../layout';
import { driveToFixture, fixtureView, replayFixture } from '../window_fixture';
import layout from '../../generated/layout.json';

// Where compare_window.ts serves the core's module and the fixture's program from.
declare const __PREVIEW_CORE__: string;
declare const __PREVIEW_PROGRAM__: string;

const core = (await import(/* @vite-ignore */ __PREVIEW_CORE__)) as { createTobrin(): Promise<TobrinSession> };
const words = await core.createTobrin();
driveToFixture(words, new Uint8Array(await (await fetch(__PREVIEW_PROGRAM__)).arrayBuffer()));

// With ?start the window as it opens: the splash up and the control unit covered.
const atStart = new URLSearchParams(location.search).has('start');
const root = document.getElementById('window')!;
const drawing = drawWindow(root, layout as unknown as Layout, fixtureView(), { splash: atStart, words });
replayFixture(drawing);
// With ?covered the control unit covered, without the splash.
if (atStart || new URLSearchParams(location.search).has('covered')) drawing.setControlUnitShown(false);

// How long a refresh takes after a step, measured on a second drawing out of sight so that
// the picture's grids keep the scrolling the desktop's had.
const probe = document.createElement('div');
probe.style.cssText = 'position:absolute;left:-3000px;top:0;width:1010px';
document.body.append(probe);
const view = fixtureView();
const measured = drawWindow(probe, layout as unknown as Layout, view, { splash: false, words });
const times: number[] = [];
// The first refreshes warm the engine up and are not counted.
for (let i = -20; i < 200; ++i) {
  const next = { ...view, accLo: (view.accLo + i + 1) % 1000, ab: (i * 3) % 1000,
                 instructionMark: (i * 7) % 1000, dataMark: (i * 13) % 1000, mpcMc: i % 10 };
  const start = performance.now();
  measured.update(next);
  probe.getBoundingClientRect(); // the style and layout the change causes
  void probe.offsetHeight;
  if (i >= 0) times.push(performance.now() - start);
}
measured.dispose();
probe.remove();
times.sort((a, b) => a - b);
(window as unknown as { tobrinRefreshMs: number[] }).tobrinRefreshMs = times;
document.fonts.ready.then(() => document.body.setAttribute('data-ready', 'true'));
