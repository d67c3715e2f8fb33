// @vitest-environment jsdom
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { TobrinSession } from '../../../api/tobrin-core';
import { drawWindow, type WindowDrawing } from './draw_window';
import { artFiles, prefixIds } from './art';
import type { Layout } from './layout';
import { driveToFixture, fixtureSteps, fixtureView, marksOf, replayFixture } from './window_fixture';
import layoutData from '../generated/layout.json';

const layout = layoutData as unknown as Layout;

// The drawing writes what the core's module writes: its tests run against the module as
// the site ships it (bash scripts/web.sh build), driven to the machine the desktop showed
// when it wrote generated/window_view.json.
const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.env.TOBRIN_SITE_DIR ?? resolve(here, '../../../../build-web/site'));
const coreBuilt = existsSync(join(site, 'tobrin-core.js'));
let session: TobrinSession;

beforeAll(async () => {
  if (!coreBuilt) return;
  const core = (await import(/* @vite-ignore */ pathToFileURL(join(site, 'tobrin-core.js')).href)) as {
    createTobrin(options: { wasmBinary: Uint8Array }): Promise<TobrinSession>;
  };
  session = await core.createTobrin({ wasmBinary: readFileSync(join(site, 'tobrin-core.wasm')) });
  driveToFixture(session, readFileSync(resolve(here, '../../../../data/examples/multiply.ram')));
});

let root: HTMLElement;
let drawing: WindowDrawing;

function draw(options: Omit<Parameters<typeof drawWindow>[3], 'words'> = { splash: false }): WindowDrawing {
  drawing = drawWindow(root, layout, fixtureView(), { ...options, words: session });
  return drawing;
}

beforeEach(() => {
  root = document.createElement('div');
  document.body.append(root);
});
afterEach(() => {
  drawing?.dispose();
  root.remove();
  vi.useRealTimers();
});

describe.skipIf(!coreBuilt)('the machine the desktop showed', () => {
  it('is the core\'s after the same program and steps', () => {
    const core = session.state();
    const shown = fixtureView();
    for (const key of Object.keys(shown) as (keyof typeof shown)[]) {
      const value = core[key];
      expect([key, ArrayBuffer.isView(value) ? [...(value as Int32Array)] : value]).toEqual([
        key,
        ArrayBuffer.isView(shown[key]) ? [...(shown[key] as Int32Array)] : shown[key],
      ]);
    }
  });
});

describe.skipIf(!coreBuilt)('numbers as the desktop writes them', () => {
  // The labels of a refresh, for values the window can hold and some it should never.
  it.each([
    ['lb_AB', { ab: 32 }, '032'],
    ['lb_PC_CT', { pc: 1234 }, '1234'],
    ['lb_INS_OP', { insOp: -1 }, '-01'],
    ['lb_INS_AD', { insAd: -123 }, '-123'],
    ['lb_MPC_MC', { mpcMc: 7 }, '7'],
    ['lb_ACC_AC', { accHi: 0, accLo: 6 }, '00 006'],
    ['lb_DB', { dbHi: -1, dbLo: -5 }, '-01 -005'],
    ['lb_RAM_D', { ab: 999 }, '00 000'],
    ['lb_MPC_Name', { mpcOp: 0, mpcMc: 0 }, 'pc->ab'],
  ] as const)('%s shows %o as %s', (name, change, text) => {
    draw();
    drawing.update({ ...fixtureView(), ...change });
    expect(drawing.control(name).textContent).toBe(text);
  });
});

describe.skipIf(!coreBuilt)('the grids as the desktop shows them', () => {
  // The desktop's rows after the program was opened and after each macro step: the page,
  // given the same marks one after another, makes the same rows current and scrolls the
  // same way, and at the end writes every row in view with the desktop's texts.
  it('scrolls and selects like the desktop after every step', () => {
    draw();
    const end = fixtureView();
    for (const step of fixtureSteps) {
      drawing.update({ ...end, ...marksOf(step) });
      for (const name of ['sg_RAM', 'sg_DRAM', 'sg_MPM'] as const) {
        const grid = drawing.grid(name);
        expect({ name, current: grid.currentRow(), top: grid.topVisibleRow() }).toEqual({
          name,
          current: step.grids[name].current,
          top: step.grids[name].top,
        });
      }
    }
  });

  it.each(['sg_RAM', 'sg_DRAM', 'sg_MPM'] as const)('%s writes the rows in view as the desktop', (name) => {
    draw();
    replayFixture(drawing);
    const desktop = fixtureSteps.at(-1)!.grids[name];
    const shown = [...drawing.grid(name).tableElement.tBodies[0].rows].map((tr) => ({
      row: Number(tr.getAttribute('aria-rowindex')) - 1,
      cells: [...tr.cells].map((cell) => cell.textContent),
    }));
    expect(shown).toEqual(desktop.rows);
  });

  it('marks a breakpoint\'s row with a dot in the program view only', () => {
    draw();
    replayFixture(drawing);
    // An address's first cell in a grid, where the grid shows it.
    const addressCell = (name: 'sg_RAM' | 'sg_DRAM', address: number) => {
      const grid = drawing.grid(name);
      const index = String(address + grid.firstDataRow() + 1);
      return [...grid.tableElement.tBodies[0].rows].find((tr) => tr.getAttribute('aria-rowindex') === index)?.cells[0]
        .textContent;
    };
    const address = drawing.grid('sg_RAM').topVisibleRow() - drawing.grid('sg_RAM').firstDataRow();
    const data = drawing.grid('sg_DRAM');
    data.selectRow(address + data.firstDataRow());
    data.render();
    const plain = `${session.zeroPadded(address, 3)}:`;
    expect([addressCell('sg_RAM', address), addressCell('sg_DRAM', address)]).toEqual([plain, plain]);
    session.toggleBreakpoint(address);
    try {
      drawing.update(fixtureView());
      data.selectRow(address + data.firstDataRow());
      data.render();
      expect([addressCell('sg_RAM', address), addressCell('sg_DRAM', address)]).toEqual([
        `${session.zeroPadded(address, 3)}\u2022`,
        plain,
      ]);
    } finally {
      session.toggleBreakpoint(address);
    }
    drawing.update(fixtureView());
    expect(addressCell('sg_RAM', address)).toBe(plain);
  });

  it('colours the current rows as the desktop paints them', () => {
    draw();
    replayFixture(drawing);
    const fillsOf = (name: 'sg_RAM' | 'sg_DRAM' | 'sg_MPM') => {
      const current = [...drawing.grid(name).tableElement.tBodies[0].rows].find(
        (tr) => tr.getAttribute('aria-selected') === 'true',
      )!;
      return [...current.cells].map((cell) => cell.dataset.fill);
    };
    const c = layout.colours;
    expect(fillsOf('sg_RAM')).toEqual([c.yellow, c.yellow, c.yellow, c.darkYellow, c.darkYellow]);
    expect(fillsOf('sg_DRAM')).toEqual([c.lightBlue, c.lightBlue, c.lightBlue, c.silver, c.silver]);
    expect(fillsOf('sg_MPM')).toEqual([c.yellow, c.yellow]);
  });
});

describe.skipIf(!coreBuilt)('the controls of the layout', () => {
  it('places every control where the layout puts it, in its parent', () => {
    draw();
    for (const row of layout.rows) {
      const element = drawing.control(row.name);
      const inGroup = row.parent !== null && layout.rows.find((r) => r.name === row.parent)!.kind === 'groupBox';
      const [dx, dy] = inGroup ? layout.groupClientOrigin : [0, 0];
      expect([row.name, element.style.left, element.style.top]).toEqual([
        row.name,
        `${row.x + dx}px`,
        `${row.y + dy}px`,
      ]);
      if (!row.sizedToText) expect(element.style.width).toBe(`${row.w}px`);
      const parent = row.parent === null ? element.parentElement!.className : element.parentElement!.dataset.name;
      expect([row.name, parent]).toEqual([row.name, row.parent ?? 'tb-stage']);
    }
  });

  it.each([
    ['pb_ACC_INC', 'BUTTON', 'Increment ALU'],
    ['pb_RAM_FDB', 'BUTTON', 'Data Bus to RAM'],
    ['lb_ACC_AC', 'OUTPUT', 'Accumulator'],
    ['bb_LoadRAM', 'BUTTON', 'Open RAM'],
    ['pb_macro_run', 'BUTTON', 'Run Macro Code'],
    ['sb_speed', 'INPUT', 'Run Speed'],
    ['ed_AB', 'INPUT', 'Set Address Bus value'],
    ['sg_RAM', 'TABLE', 'Program (RAM)'],
    ['Panel1', 'DIV', 'Toolbar'],
  ])('%s is a real %s named "%s"', (name, tag, label) => {
    draw();
    const named = root.querySelector(`[aria-label="${label}"]`)!;
    expect(named).not.toBeNull();
    expect(named.tagName).toBe(tag);
    expect(drawing.control(name).contains(named)).toBe(true);
  });

  it('gives every control the desktop names the same name, hint and description', () => {
    draw();
    for (const row of layout.rows.filter((r) => r.accessibleName !== '')) {
      const own = drawing.control(row.name);
      const target = own.matches('[aria-label]') ? own : own.querySelector('[aria-label]')!;
      expect([row.name, target.getAttribute('aria-label')]).toEqual([row.name, row.accessibleName]);
      if (row.toolTip) expect([row.name, (target as HTMLElement).title]).toEqual([row.name, row.toolTip]);
    }
  });

  it('takes Tab through the controls in the desktop order, the covered ones left out', () => {
    draw({ splash: false, controlUnitShown: true });
    // Tab pressed from the page around the window until the focus leaves it.
    const tabbed = () => {
      (document.activeElement as HTMLElement | null)?.blur();
      const names: string[] = [];
      for (let i = 0; i < 2 * layout.tabOrder.length; ++i) {
        const from = document.activeElement ?? document.body;
        from.dispatchEvent(new KeyboardEvent('keydown', { key: 'Tab', bubbles: true, cancelable: true }));
        const now = document.activeElement;
        if (now === from || !(now instanceof HTMLElement) || !root.contains(now)) break;
        names.push(now.closest<HTMLElement>('.tb-control')!.dataset.name!);
      }
      return names;
    };
    // The Minzel export shows in Minzel mode only, and Tab passes what is not shown.
    const shownOrder = layout.tabOrder.filter((name) => name !== 'pb_saveram_mzl');
    expect(fixtureView().minzelMode).toBe(false);
    expect(tabbed()).toEqual(shownOrder);
    drawing.setControlUnitShown(false);
    const stillTabbed = tabbed();
    const covered = shownOrder.filter((name) => !stillTabbed.includes(name));
    expect(covered).toContain('pb_INS_TAB');
    expect(covered).toContain('sg_MPM');
    expect(covered).not.toContain('pb_stopp'); // it lies above the cover
    expect(covered).not.toContain('pb_ACC_INC');
    expect(drawing.control('pb_INS_TAB').hasAttribute('inert')).toBe(true);
    expect(drawing.control('pb_ACC_INC').hasAttribute('inert')).toBe(false);
    expect(drawing.control('gb_microcode').hidden).toBe(true);
    expect((drawing.control('CheckBox1') as HTMLInputElement).checked).toBe(false);
    drawing.setControlUnitShown(true);
    expect(tabbed()).toEqual(shownOrder);
  });

  it('uses only drawings the art folder has, their ids kept apart', () => {
    draw();
    for (const row of layout.rows.filter((r) => r.art)) expect(artFiles()).toContain(row.art);
    const ids = [...root.querySelectorAll('[id]')].map((element) => element.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(prefixIds('<g id="g"/><use href="#g" fill="url(#g)"/>', 'p')).toBe(
      '<g id="p-g"/><use href="#p-g" fill="url(#p-g)"/>',
    );
  });
});

describe.skipIf(!coreBuilt)('the size of the window', () => {
  it.each([
    [505, 0.5],
    [1010, 1],
    [2020, 2],
  ])('scales the design to a page %i px wide by %f', (width, scale) => {
    Object.defineProperty(root, 'clientWidth', { configurable: true, value: width });
    draw();
    expect(drawing.scale()).toBe(scale);
    const stage = root.querySelector<HTMLElement>('.tb-stage')!;
    expect([stage.style.width, stage.style.height]).toEqual([`${layout.window.w}px`, `${layout.window.h}px`]);
    expect(stage.style.transform).toBe(`scale(${scale})`);
    expect(root.style.height).toBe(`${layout.window.h * scale}px`);
  });
});

describe.skipIf(!coreBuilt)('presentation', () => {
  it('fills the screen with the whole window, centred, and goes back to the page width', () => {
    Object.defineProperty(root, 'clientWidth', { configurable: true, value: 1920 });
    Object.defineProperty(root, 'clientHeight', { configurable: true, value: 1080 });
    let fullscreen: Element | null = null;
    Object.defineProperty(document, 'fullscreenElement', { configurable: true, get: () => fullscreen });
    try {
      draw();
      fullscreen = root;
      document.dispatchEvent(new Event('fullscreenchange'));
      const scale = 1080 / layout.window.h; // the height is what limits it on this screen
      expect(drawing.scale()).toBeCloseTo(scale, 10);
      const left = (1920 - layout.window.w * scale) / 2;
      expect(root.querySelector<HTMLElement>('.tb-stage')!.style.transform).toBe(
        `translate(${left}px, 0px) scale(${scale})`,
      );
      fullscreen = null;
      document.dispatchEvent(new Event('fullscreenchange'));
      expect(drawing.scale()).toBe(1920 / layout.window.w);
    } finally {
      delete (document as unknown as Record<string, unknown>).fullscreenElement;
    }
  });
});

describe.skipIf(!coreBuilt)('a refresh', () => {
  it('shows the registers, the zero mark and the mode', () => {
    draw();
    const view = { ...fixtureView(), accHi: 0, accLo: 0, ab: 999, minzelMode: true };
    drawing.update(view);
    expect(drawing.control('lb_ACC_AC').textContent).toBe('00 000');
    expect(drawing.control('lb_AB').textContent).toBe('999');
    expect(drawing.control('sh_iszero').dataset.zero).toBe('true');
    expect(drawing.control('pb_ACC_PLS').hidden).toBe(true);
    expect(drawing.control('lb_Minzel_Mode').hidden).toBe(false);
    drawing.update({ ...view, accLo: 1, minzelMode: false });
    expect(drawing.control('sh_iszero').dataset.zero).toBe('false');
    expect(drawing.control('pb_ACC_PLS').hidden).toBe(false);
    expect(drawing.control('pb_saveram_mzl').hidden).toBe(true);
  });

  it('changes nothing in the page when the machine did not change', () => {
    draw();
    replayFixture(drawing);
    const changes: MutationRecord[] = [];
    const observer = new MutationObserver((records) => changes.push(...records));
    observer.observe(root, { subtree: true, childList: true, attributes: true, characterData: true });
    drawing.update(fixtureView());
    changes.push(...observer.takeRecords());
    observer.disconnect();
    expect(changes.map((c) => `${c.type} ${(c.target as HTMLElement).id ?? ''}`)).toEqual([]);
  });

  it('shows the recording slot as the desktop does', () => {
    draw({ splash: false, controlUnitShown: true });
    drawing.update({ ...fixtureView(), recording: true, recAddr: 110 });
    expect(drawing.grid('sg_MPM').currentRow()).toBe(111);
    expect(drawing.control('sh_makro').hidden).toBe(false);
    drawing.update({ ...fixtureView(), recording: false });
    expect(drawing.control('sh_makro').hidden).toBe(true);
  });
});

describe.skipIf(!coreBuilt)('timing', () => {
  it('blinks a shape for one interval of the blink timer, one blink at a time', async () => {
    vi.useFakeTimers();
    draw();
    const shape = drawing.shapeFor(16); // acc++
    expect(shape).toBe('sh_ACC_INC');
    let done = false;
    const blinking = drawing.blink(shape).then(() => (done = true));
    expect(drawing.control(shape).hidden).toBe(false);
    await expect(drawing.blink('sh_PC_INC')).rejects.toThrow();
    vi.advanceTimersByTime(layout.timers.blink - 1);
    await Promise.resolve();
    expect([drawing.control(shape).hidden, done]).toEqual([false, false]);
    vi.advanceTimersByTime(1);
    await blinking;
    expect([drawing.control(shape).hidden, drawing.blinking()]).toEqual([true, false]);
  });

  it('blinks the stop frame on the cover while the control unit is covered', () => {
    draw({ splash: false, controlUnitShown: false });
    expect(drawing.shapeFor(19)).toBe('sh_stopp_panel');
    drawing.setControlUnitShown(true);
    expect(drawing.shapeFor(19)).toBe('sh_stopp');
  });

  it('hides the splash after its timer or at a click on it', () => {
    vi.useFakeTimers();
    draw({});
    const splash = drawing.control('pn_splash');
    expect(splash.hidden).toBe(false);
    vi.advanceTimersByTime(layout.timers.splash - 1);
    expect(splash.hidden).toBe(false);
    vi.advanceTimersByTime(1);
    expect(splash.hidden).toBe(true);
    drawing.dispose();
    draw({});
    drawing.control('Image2').dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    expect(drawing.control('pn_splash').hidden).toBe(true);
  });

  it('flashes the recording mark red and yellow at the mark timer', () => {
    vi.useFakeTimers();
    draw();
    const mark = drawing.control('sh_makro');
    const seen: string[] = [];
    for (let i = 0; i < 3; ++i) {
      vi.advanceTimersByTime(layout.timers.recordingMark);
      seen.push(mark.style.backgroundColor);
    }
    expect(seen).toEqual(['rgb(255, 255, 0)', 'rgb(255, 0, 0)', 'rgb(255, 255, 0)']);
  });

  it('runs at the intervals of the desktop\'s speed bar, the nearest for a position outside it', () => {
    const positions = layout.runIntervals.map((_, i) => i + 1);
    expect(positions.map((position) => session.runInterval(position))).toEqual(layout.runIntervals);
    expect(session.runInterval(0)).toBe(layout.runIntervals[0]);
    expect(session.runInterval(9)).toBe(layout.runIntervals.at(-1));
  });

  it('blinks the shapes the desktop\'s buttons blink, covered or not', () => {
    draw({ splash: false, controlUnitShown: true });
    const shown = layout.microOps.map((_, code) => drawing.shapeFor(code));
    drawing.setControlUnitShown(false);
    const covered = layout.microOps.map((_, code) => drawing.shapeFor(code));
    expect(shown).toEqual(layout.microOps.map((op) => op.shape));
    expect(covered).toEqual(layout.microOps.map((op) => op.shapeCovered));
  });
});
