// The window drawn in the page: every control of the layout as a real HTML control,
// placed where the layout puts it in a stage of the window's design size, which is
// scaled to the width of the page (or, in presentation, to the screen). The data path
// is the desktop's drawing, inline. update(view) shows a machine, touching only what
// changed.
import { inlineArt } from './art';
import { desktopBaselineShift, familyCss, fontFaceCss } from './fonts';
import { Grid, type PaintRule, type RowTexts } from './grid';
import { type Layout, type LayoutFont, type LayoutRow, rowNamed } from './layout';
import { type MachineView, kMpmSize, mpcAddress } from './machine_view';
import { kDrawingCss } from './styles';

// What the window writes, as the core writes it for every front end: the grids' rows of
// the machine the core holds (the one drawn), its numbers and words, the shapes that
// blink. The page's session gives all of it.
export interface WindowWords {
  // RAM rows as the program view (marked: with its breakpoints) and the data view write them.
  ramRows(first: number, count: number, marked?: boolean): string[][];
  mpmRows(first: number, count: number): string[][];
  zeroPadded(value: number, digits: number): string;
  wordText(hi: number, lo: number): string;
  mnemonic(code: number): string;
  shapeFor(code: number, controlUnitHidden?: boolean): string;
}

export interface DrawOptions {
  // Where the site serves its fonts/ folder from; default: Vite's base.
  base?: string;
  // The splash over the middle at start, gone at the first click on it or after the
  // splash timer; default: shown.
  splash?: boolean;
  // The control unit shown (the cover off, the micro code group on); default: covered.
  controlUnitShown?: boolean;
  // Where the rows, numbers and shapes are written.
  words: WindowWords;
  // Timers for the blink, the splash and the recording mark; default: the window's own.
  setTimer?: (run: () => void, ms: number) => unknown;
  clearTimer?: (timer: unknown) => void;
  setRepeating?: (run: () => void, ms: number) => unknown;
}

export interface WindowDrawing {
  readonly root: HTMLElement;
  // The control made for a layout row, by its name.
  control(name: string): HTMLElement;
  grid(name: 'sg_RAM' | 'sg_DRAM' | 'sg_MPM'): Grid;
  update(view: MachineView): void;
  // The control unit shown or covered; controls under the cover leave the Tab order.
  setControlUnitShown(shown: boolean): void;
  controlUnitShown(): boolean;
  hideSplash(): void;
  // Shows a shape for one interval of the blink timer; resolves when it is hidden.
  blink(shape: string): Promise<void>;
  // The shape a micro-operation code blinks with the cover as it is now.
  shapeFor(code: number): string;
  blinking(): boolean;
  cancelBlink(): void;
  setRecordAddress(address: number): void;
  setBusFields(addressBus: string, dataBus: string): void;
  // Fills the screen with the window (the browser's full screen, scaled to fit).
  setPresentation(on: boolean): Promise<void>;
  // The scale the stage is drawn at now.
  scale(): number;
  dispose(): void;
}

const kCssId = 'tobrin-drawing-css';

function fontCss(font: LayoutFont): string {
  return `${font.bold ? 'bold ' : ''}${font.px}px ${familyCss(font.family)}`;
}

function installCss(base: string): void {
  if (document.getElementById(kCssId)) return;
  const style = document.createElement('style');
  style.id = kCssId;
  style.textContent = `${fontFaceCss(base)}\n${kDrawingCss}`;
  document.head.append(style);
}

function viteBase(): string {
  try {
    return import.meta.env?.BASE_URL ?? './';
  } catch {
    return './';
  }
}

// The desktop's grids paint a highlighted cell in a colour of its row and column.
function paintRules(layout: Layout): Record<string, PaintRule> {
  const c = layout.colours;
  const nameColumn = (column: number) => column === 3 || column === 4;
  return {
    sg_RAM: (row, column, current) => {
      if (row < 1) return null;
      if (row === current) return nameColumn(column) ? c.darkYellow : c.yellow;
      return nameColumn(column) ? c.silver : null;
    },
    sg_DRAM: (row, column, current) => {
      if (nameColumn(column)) return c.silver;
      return row === current ? c.lightBlue : null;
    },
    sg_MPM: (row, _column, current) => (row === current ? c.yellow : null),
  };
}

export function drawWindow(
  root: HTMLElement,
  layout: Layout,
  view: MachineView,
  options: DrawOptions,
): WindowDrawing {
  installCss(options.base ?? viteBase());
  const setTimer = options.setTimer ?? ((run, ms) => window.setTimeout(run, ms));
  const clearTimer = options.clearTimer ?? ((timer) => window.clearTimeout(timer as number));
  const setRepeating = options.setRepeating ?? ((run, ms) => window.setInterval(run, ms));
  const words = options.words;

  root.classList.add('tb-root');
  root.replaceChildren();
  const stage = document.createElement('div');
  stage.className = 'tb-stage';
  stage.style.width = `${layout.window.w}px`;
  stage.style.height = `${layout.window.h}px`;
  stage.style.font = fontCss(layout.window.font);
  root.append(stage);

  const controls = new Map<string, HTMLElement>();
  const grids = new Map<string, Grid>();
  const rules = paintRules(layout);
  const rowTexts: Record<string, RowTexts> = {
    sg_RAM: (first, count) => words.ramRows(first, count, true),
    sg_DRAM: (first, count) => words.ramRows(first, count, false),
    sg_MPM: (first, count) => words.mpmRows(first, count),
  };

  const makeArt = (file: string, prefix: string): HTMLElement => {
    const holder = document.createElement('span');
    holder.className = 'tb-art';
    holder.innerHTML = inlineArt(file, prefix);
    const svg = holder.querySelector('svg');
    if (svg) {
      svg.setAttribute('preserveAspectRatio', 'none');
      svg.setAttribute('aria-hidden', 'true');
      svg.setAttribute('focusable', 'false');
    }
    return holder;
  };

  const describe = (element: HTMLElement, row: LayoutRow) => {
    if (row.accessibleName) element.setAttribute('aria-label', row.accessibleName);
    if (row.accessibleDescription) element.setAttribute('aria-description', row.accessibleDescription);
    if (row.toolTip) element.title = row.toolTip;
  };

  const make = (row: LayoutRow): HTMLElement => {
    switch (row.kind) {
      case 'picture': {
        const picture = makeArt(row.art ?? '', row.name);
        picture.classList.add('tb-picture');
        return picture;
      }
      case 'label': {
        const label = document.createElement(row.showsValue ? 'output' : 'span');
        label.className = 'tb-label';
        label.textContent = row.caption;
        if (row.showsValue) label.setAttribute('aria-live', 'off');
        // A label of its own size shows its text centred in it; one sized to its text
        // begins at its top.
        const font = row.font ?? layout.window.font;
        const shift = desktopBaselineShift(font.family, font.px);
        if (!row.sizedToText) label.classList.add('tb-centred');
        else if (shift > 0) label.style.paddingTop = `${shift}px`;
        return label;
      }
      case 'shape':
      case 'roundShape': {
        const shape = document.createElement('div');
        shape.className = `tb-shape${row.kind === 'roundShape' ? ' tb-round' : ''}`;
        shape.classList.toggle('tb-outline', row.outline);
        shape.setAttribute('aria-hidden', 'true');
        return shape;
      }
      case 'pushButton':
      case 'opButton': {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'tb-button';
        button.textContent = row.caption;
        // The desktop centres a caption in whole pixels, rounding down where the page would
        // round half a pixel up.
        if (row.h % 2 === 0) button.style.paddingBottom = '1px';
        if (row.tag >= 0) button.dataset.tag = String(row.tag);
        return button;
      }
      case 'bitButton': {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'tb-button tb-bit-button';
        const glyph = makeArt(row.art ?? '', row.name);
        const [w, h] = row.icon ?? [row.w, row.h];
        glyph.style.width = `${w}px`;
        glyph.style.height = `${h}px`;
        button.append(glyph);
        return button;
      }
      case 'checkBox': {
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.className = 'tb-check';
        return box;
      }
      case 'edit': {
        const edit = document.createElement('input');
        edit.type = 'text';
        edit.className = 'tb-edit';
        edit.value = row.caption;
        edit.spellcheck = false;
        edit.autocomplete = 'off';
        return edit;
      }
      case 'spinEdit': {
        const spin = document.createElement('input');
        spin.type = 'number';
        spin.className = 'tb-edit tb-spin';
        const range = row.range!;
        spin.min = String(range.min);
        spin.max = String(range.max);
        spin.step = String(range.step);
        spin.value = String(range.value);
        return spin;
      }
      case 'scrollBar':
        return makeScrollBar(row);
      case 'grid': {
        const grid = new Grid(row, rowTexts[row.name], rules[row.name] ?? (() => null), fontCss);
        grids.set(row.name, grid);
        return grid.element;
      }
      case 'groupBox': {
        const group = document.createElement('div');
        group.className = 'tb-group';
        group.setAttribute('role', 'group');
        group.setAttribute('aria-label', row.caption);
        const title = document.createElement('span');
        title.className = 'tb-group-title';
        title.textContent = row.caption;
        title.setAttribute('aria-hidden', 'true');
        const frame = document.createElement('div');
        frame.className = 'tb-group-frame';
        group.append(title, frame);
        return group;
      }
      case 'topPanel': {
        const panel = document.createElement('div');
        panel.className = 'tb-top-panel';
        panel.setAttribute('role', 'toolbar');
        return panel;
      }
      case 'panel':
      case 'captionPanel': {
        const panel = document.createElement('div');
        panel.className = 'tb-panel';
        if (row.kind === 'captionPanel') {
          panel.classList.add('tb-caption-panel');
          panel.textContent = row.caption;
        }
        return panel;
      }
    }
  };

  // The speed bar: a range input between the two arrows of the desktop's scroll bar.
  function makeScrollBar(row: LayoutRow): HTMLElement {
    const range = row.range!;
    const bar = document.createElement('div');
    bar.className = 'tb-scroll-bar';
    const slider = document.createElement('input');
    slider.type = 'range';
    slider.className = 'tb-scroll-range';
    slider.min = String(range.min);
    slider.max = String(range.max);
    slider.step = String(range.step);
    slider.value = String(range.value);
    const positions = range.max - range.min + range.step;
    bar.style.setProperty('--tb-handle-share', String(range.step / positions));
    const arrow = (side: 'left' | 'right', by: number) => {
      const button = document.createElement('span');
      button.className = `tb-scroll-arrow tb-scroll-${side}`;
      button.setAttribute('aria-hidden', 'true');
      button.addEventListener('click', () => {
        const next = Math.min(Math.max(Number(slider.value) + by, range.min), range.max);
        if (next === Number(slider.value)) return;
        slider.value = String(next);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
        slider.dispatchEvent(new Event('change', { bubbles: true }));
      });
      return button;
    };
    bar.append(arrow('left', -range.step), slider, arrow('right', range.step));
    return bar;
  }

  // The element a row's accessible name, hint and focus belong to.
  const focusTarget = (row: LayoutRow, element: HTMLElement): HTMLElement => {
    if (row.kind === 'scrollBar') return element.querySelector('input')!;
    if (row.kind === 'grid') return grids.get(row.name)!.tableElement;
    return element;
  };

  for (const row of layout.rows) {
    const element = make(row);
    element.classList.add('tb-control');
    element.id = `tb-${row.name}`;
    element.dataset.name = row.name;
    let [x, y] = [row.x, row.y];
    const parentRow = row.parent ? rowNamed(layout, row.parent) : null;
    if (parentRow?.kind === 'groupBox') {
      x += layout.groupClientOrigin[0];
      y += layout.groupClientOrigin[1];
    }
    element.style.left = `${x}px`;
    element.style.top = `${y}px`;
    if (!row.sizedToText) {
      element.style.width = `${row.w}px`;
      element.style.height = `${row.h}px`;
    }
    if (row.font) element.style.font = fontCss(row.font);
    const isShape = row.kind === 'shape' || row.kind === 'roundShape';
    if (isShape && row.colour) element.style.backgroundColor = row.colour;
    else if (row.colour) element.style.color = row.colour;
    if (row.background) element.style.backgroundColor = row.background;
    const target = focusTarget(row, element);
    describe(target, row);
    if (row.input === 'disabled') (target as HTMLInputElement).disabled = true;
    if (row.input === 'ignored') {
      element.classList.add('tb-ignored');
      target.tabIndex = -1;
    }
    if (!row.visible) element.hidden = true;
    const parent = row.parent ? controls.get(row.parent) : stage;
    if (!parent) throw new Error(`${row.name} comes before its parent ${row.parent}`);
    parent.append(element);
    controls.set(row.name, element);
  }

  const control = (name: string): HTMLElement => {
    const element = controls.get(name);
    if (!element) throw new Error(`no control ${name}`);
    return element;
  };
  const targetOf = (name: string) => focusTarget(rowNamed(layout, name), control(name));

  // Tab goes through the controls in the desktop's order; everything else a person works
  // with is reached by the mouse only, as there. The order is kept by the stage itself
  // rather than by tabindex numbers, which would put the window before everything else
  // on the page for the browser (and which assistive software reads as a fault).
  const tabOrder = layout.tabOrder;
  const inTabOrder = new Set(tabOrder);
  for (const row of layout.rows) {
    const target = focusTarget(row, control(row.name));
    if (inTabOrder.has(row.name)) target.tabIndex = 0;
    else if (target.matches('button, input, table, [role="grid"]')) target.tabIndex = -1;
  }
  // The cover lies over the controls of the window listed before it that lie inside it.
  const coverRow = rowNamed(layout, 'pn_hide_ctrl');
  const coverIndex = layout.rows.indexOf(coverRow);
  const underCover = layout.rows
    .slice(0, coverIndex)
    .filter(
      (row) =>
        row.parent === null &&
        inTabOrder.has(row.name) &&
        row.x >= coverRow.x &&
        row.y >= coverRow.y &&
        row.x + row.w <= coverRow.x + coverRow.w &&
        row.y + row.h <= coverRow.y + coverRow.h,
    )
    .map((row) => row.name);

  // What the cover hides is out of reach for everyone while it shows: neither Tab nor a
  // screen reader finds it, and the cover itself, a picture of a lid, offers nothing.
  let covered = true;
  const setControlUnitShown = (shownNow: boolean) => {
    covered = !shownNow;
    const cover = control('pn_hide_ctrl');
    cover.hidden = covered ? false : true;
    cover.toggleAttribute('inert', covered);
    control('gb_microcode').hidden = !shownNow;
    (control('CheckBox1') as HTMLInputElement).checked = shownNow;
    for (const name of underCover) {
      control(name).toggleAttribute('inert', covered);
      targetOf(name).tabIndex = covered ? -1 : 0;
    }
  };

  // The focusable controls in Tab order as they are now: shown, enabled, not covered.
  const tabStops = (): HTMLElement[] =>
    tabOrder
      .map(targetOf)
      .filter((target) => target.tabIndex >= 0 && !target.closest('[hidden], [inert]') && !(target as HTMLInputElement).disabled);
  const onTab = (event: KeyboardEvent) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const stops = tabStops();
    const active = document.activeElement;
    const at = stops.findIndex((stop) => stop === active || stop.contains(active));
    let next: HTMLElement | undefined;
    // Into the window from the page around it, at its first or last stop.
    if (at < 0 && (active === null || active === document.body || active === root)) {
      next = event.shiftKey ? stops[stops.length - 1] : stops[0];
    } else if (at >= 0) {
      next = stops[at + (event.shiftKey ? -1 : 1)]; // past either end: out of the window
    }
    if (!next) return;
    event.preventDefault();
    next.focus();
  };
  document.addEventListener('keydown', onTab);
  setControlUnitShown(options.controlUnitShown ?? false);

  // The splash: shown at start, gone at the first click on it or after its timer.
  const timers: unknown[] = [];
  const splash = control('pn_splash');
  const hideSplash = () => {
    splash.hidden = true;
  };
  if (options.splash ?? true) {
    splash.hidden = false;
    splash.addEventListener('mousedown', hideSplash);
    timers.push(setTimer(hideSplash, layout.timers.splash));
  } else {
    splash.hidden = true;
  }

  // The recording mark flashes red and yellow all the time; it shows while recording.
  let flash = false;
  const mark = control('sh_makro');
  const repeating = setRepeating(() => {
    mark.style.backgroundColor = flash ? layout.colours.red : layout.colours.yellow;
    flash = !flash;
  }, layout.timers.recordingMark);

  // One blink at a time: the shape shows for one interval of the blink timer.
  let blinkShape: HTMLElement | null = null;
  let blinkTimer: unknown = null;
  let blinkDone: (() => void) | null = null;
  const endBlink = () => {
    if (blinkTimer !== null) clearTimer(blinkTimer);
    blinkTimer = null;
    if (blinkShape) blinkShape.hidden = true;
    blinkShape = null;
    const done = blinkDone;
    blinkDone = null;
    done?.();
  };
  const blink = (shape: string): Promise<void> => {
    if (blinkDone) return Promise.reject(new Error('a shape is blinking already'));
    return new Promise<void>((resolve) => {
      blinkShape = controls.get(shape) ?? null;
      if (blinkShape) blinkShape.hidden = false;
      blinkDone = resolve;
      blinkTimer = setTimer(endBlink, layout.timers.blink);
    });
  };

  // The labels a refresh writes, and how each reads the machine.
  const labels: [string, (v: MachineView) => string][] = [
    ['lb_AB', (v) => words.zeroPadded(v.ab, 3)],
    ['lb_RAM_AD', (v) => words.zeroPadded(v.ab, 3)],
    ['lb_DB', (v) => words.wordText(v.dbHi, v.dbLo)],
    ['lb_ACC_AC', (v) => words.wordText(v.accHi, v.accLo)],
    ['lb_RAM_D', (v) => (v.ab >= 0 && v.ab < v.ramHi.length ? words.wordText(v.ramHi[v.ab], v.ramLo[v.ab]) : '')],
    ['lb_INS_OP', (v) => words.zeroPadded(v.insOp, 2)],
    ['lb_INS_AD', (v) => words.zeroPadded(v.insAd, 3)],
    ['lb_PC_CT', (v) => words.zeroPadded(v.pc, 3)],
    ['lb_MPC_OP', (v) => words.zeroPadded(v.mpcOp, 2)],
    ['lb_MPC_MC', (v) => words.zeroPadded(v.mpcMc, 1)],
    ['lb_MPC_Name', (v) => {
      const at = mpcAddress(v);
      return at >= 0 && at < kMpmSize ? words.mnemonic(v.mpm[at]) : '';
    }],
  ];
  const setText = (element: HTMLElement, text: string) => {
    if (element.textContent !== text) element.textContent = text;
  };
  const setHidden = (element: HTMLElement, hidden: boolean) => {
    if (element.hidden !== hidden) element.hidden = hidden;
  };

  const update = (next: MachineView) => {
    for (const [name, text] of labels) setText(control(name), text(next));
    const zero = next.accHi === 0 && next.accLo === 0;
    const indicator = control('sh_iszero');
    if (indicator.dataset.zero !== String(zero)) {
      indicator.dataset.zero = String(zero);
      indicator.style.backgroundColor = zero ? layout.colours.yellow : layout.colours.grey;
    }
    for (const name of ['pb_ACC_RST', 'pb_ACC_PLS', 'pb_ACC_MIN']) setHidden(control(name), next.minzelMode);
    setHidden(control('lb_Minzel_Mode'), !next.minzelMode);
    setHidden(control('pb_saveram_mzl'), !next.minzelMode);
    setHidden(mark, !next.recording);

    const program = grids.get('sg_RAM')!;
    program.selectRow(next.instructionMark + 1);
    program.render();
    const data = grids.get('sg_DRAM')!;
    data.selectRow(next.dataMark);
    data.render();
    const micro = grids.get('sg_MPM')!;
    if (next.recording) {
      micro.selectRow(next.recAddr + 2);
      micro.selectRow(next.recAddr + 1);
    } else {
      micro.selectRow(mpcAddress(next) + 1);
    }
    micro.render();
  };

  // The stage follows the page's width, or fills the screen in presentation.
  let scale = 1;
  let presenting = false;
  const fit = () => {
    const width = root.clientWidth || layout.window.w;
    if (presenting) {
      const height = root.clientHeight || layout.window.h;
      scale = Math.min(width / layout.window.w, height / layout.window.h);
      const left = (width - layout.window.w * scale) / 2;
      const top = (height - layout.window.h * scale) / 2;
      stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
      root.style.height = '';
    } else {
      scale = width / layout.window.w;
      stage.style.transform = `scale(${scale})`;
      root.style.height = `${layout.window.h * scale}px`;
    }
  };
  const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(fit);
  observer?.observe(root);
  const onFullscreen = () => {
    presenting = document.fullscreenElement === root;
    root.classList.toggle('tb-presenting', presenting);
    fit();
  };
  document.addEventListener('fullscreenchange', onFullscreen);
  fit();
  update(view);

  return {
    root,
    control,
    grid: (name) => grids.get(name)!,
    update,
    setControlUnitShown,
    controlUnitShown: () => !covered,
    hideSplash,
    blink,
    shapeFor: (code) => words.shapeFor(code, covered),
    blinking: () => blinkDone !== null,
    cancelBlink: () => {
      blinkDone = null;
      endBlink();
    },
    setRecordAddress: (address) => {
      (control('se_address') as HTMLInputElement).value = String(address);
    },
    setBusFields: (addressBus, dataBus) => {
      (control('ed_AB') as HTMLInputElement).value = addressBus;
      (control('ed_DB') as HTMLInputElement).value = dataBus;
    },
    setPresentation: async (on) => {
      if (on && document.fullscreenElement !== root) await root.requestFullscreen();
      if (!on && document.fullscreenElement === root) await document.exitFullscreen();
    },
    scale: () => scale,
    dispose: () => {
      observer?.disconnect();
      document.removeEventListener('fullscreenchange', onFullscreen);
      document.removeEventListener('keydown', onTab);
      for (const timer of timers) clearTimer(timer);
      clearTimer(repeating);
      if (blinkTimer !== null) clearTimer(blinkTimer);
      root.replaceChildren();
    },
  };
}
