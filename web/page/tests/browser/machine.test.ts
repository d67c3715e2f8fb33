// The page driven as a pupil drives the window: the controls and keys change the machine
// through the core, the blink comes first, running stops where the desktop's does, and
// what the machine tells shows in the message box.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import layoutData from '../../src/generated/layout.json';
import {
  accessibilityViolations,
  collectErrors,
  coreBuilt,
  launchChromium,
  serveSite,
  type Site,
  waitUntilStarted,
} from './harness';

const examples = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../../data/examples');
const layout = layoutData as unknown as { microOps: { mnemonic: string; shapeCovered: string }[]; timers: { blink: number } };
const kIncrementAlu = layout.microOps.findIndex((op) => op.mnemonic === 'acc++');

let browser: Browser;
let site: Site;

beforeAll(async () => {
  if (!coreBuilt) return;
  browser = await launchChromium();
  site = await serveSite();
});
afterAll(async () => {
  await browser?.close();
  await site?.close();
});

async function openPage(): Promise<{ page: Page; errors: string[] }> {
  const page = await (await browser.newContext()).newPage();
  const errors = collectErrors(page);
  await page.goto(site.url);
  await waitUntilStarted(page);
  // The splash lies over the middle until it is clicked or its time is up.
  const splash = page.locator('#tb-pn_splash');
  if (await splash.isVisible()) await splash.click();
  return { page, errors };
}

const text = (page: Page, name: string) => page.locator(`#tb-${name}`).textContent();
const button = (page: Page, name: string) => page.getByRole('button', { name, exact: true });
const messageBox = (page: Page) => page.getByRole('dialog', { name: 'Tobrin' });

// Everything the window writes: its value labels, and the rows of its grids in view by
// their address.
interface Shown {
  labels: Record<string, string>;
  rows: Record<string, string>;
}

function shownMachine(page: Page): Promise<Shown> {
  return page.evaluate(() => {
    const labels: Record<string, string> = {};
    for (const output of document.querySelectorAll('#window output')) {
      labels[output.closest('[data-name]')!.getAttribute('data-name')!] = output.textContent ?? '';
    }
    const rows: Record<string, string> = {};
    for (const row of document.querySelectorAll<HTMLTableRowElement>('#window tbody tr')) {
      const grid = row.closest('[data-name]')!.getAttribute('data-name');
      const cells = [...row.cells].map((cell) => cell.textContent);
      rows[`${grid} ${cells[0]}`] = cells.slice(1).join('|');
    }
    return { labels, rows };
  });
}

// The same machine, though a grid may have scrolled on the way (by as little as needed,
// so where depends on the way): the rows both show must read the same.
function expectSameMachine(now: Shown, before: Shown): void {
  expect(now.labels).toEqual(before.labels);
  const common = Object.keys(before.rows).filter((key) => key in now.rows);
  expect(common.filter((key) => key.startsWith('sg_DRAM')).length).toBeGreaterThan(5);
  const pick = (shown: Shown) => Object.fromEntries(common.map((key) => [key, shown.rows[key]]));
  expect(pick(now)).toEqual(pick(before));
}

async function openExample(page: Page, file: string, by: 'button' | 'keys' = 'button'): Promise<void> {
  const chooser = page.waitForEvent('filechooser');
  if (by === 'button') await button(page, 'Open RAM').click();
  else await page.keyboard.press('Control+O');
  await (await chooser).setFiles(resolve(examples, file));
  await expect.poll(() => text(page, 'lb_MPC_Name'), { timeout: 5_000 }).not.toBe('');
  await page.waitForFunction(() => document.querySelector('#tb-sg_RAM tbody td:nth-child(2)')?.textContent !== '00');
}

async function fastest(page: Page): Promise<void> {
  const speed = page.getByRole('slider', { name: 'Run Speed', exact: true });
  await speed.focus();
  await page.keyboard.press('End');
  expect(await speed.inputValue()).toBe('5');
}

// The machine as the core has it, every part of it (the page's session, as its tests
// reach it).
const machineOf = (page: Page) =>
  page.evaluate(() => {
    const s = (window as unknown as { tobrinSession: { state(): Record<string, unknown> } }).tobrinSession.state();
    return Object.fromEntries(
      Object.entries(s).map(([key, value]) => [key, ArrayBuffer.isView(value) ? [...(value as Int32Array)] : value]),
    );
  });
const historyOf = (page: Page) =>
  page.evaluate(() => (window as unknown as { tobrinSession: { history(): { end: number; position: number } } }).tobrinSession.history());

// The program view's row for an address.
const programRow = (page: Page, address: string) =>
  page.locator('#tb-sg_RAM tbody tr').filter({ has: page.locator('td:first-child', { hasText: address }) });

// The grid's scroller lies over its rows and takes the press, as a pointer does.
async function pressOnRow(page: Page, address: string, which: 'left' | 'right'): Promise<void> {
  const box = (await programRow(page, address).boundingBox())!;
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: which });
}

describe.skipIf(!coreBuilt)('the page drives the machine', () => {
  it('blinks a micro-operation\'s shape first, then applies it', async () => {
    const { page, errors } = await openPage();
    const shape = page.locator(`#tb-${layout.microOps[kIncrementAlu].shapeCovered}`);
    expect(await text(page, 'lb_ACC_AC')).toBe('00 000');
    await expect.poll(() => shape.isVisible()).toBe(false);

    await button(page, 'Increment ALU').click();
    expect(await shape.isVisible()).toBe(true);
    expect(await text(page, 'lb_ACC_AC')).toBe('00 000');
    // A second click while the shape blinks is dropped, as on the desktop.
    await button(page, 'Increment ALU').click();

    await expect.poll(() => text(page, 'lb_ACC_AC'), { timeout: 3 * layout.timers.blink }).toBe('00 001');
    expect(await shape.isVisible()).toBe(false);
    await page.waitForTimeout(layout.timers.blink * 1.5);
    expect(await text(page, 'lb_ACC_AC')).toBe('00 001');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('opens a program from the file chooser and steps through it by instructions', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'multiply.ram');
    expect(await programRow(page, '000').locator('td').nth(3).textContent()).toBe('LOAD');
    await button(page, 'One Macro Step').click();
    expect(await text(page, 'lb_PC_CT')).toBe('001');
    expect(await text(page, 'lb_ACC_AC')).toBe('00 007');
    await button(page, 'One Macro Step').click();
    expect(await text(page, 'lb_PC_CT')).toBe('002');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('runs to the halt at the fastest speed and says so', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    await fastest(page);
    const started = Date.now();
    await button(page, 'Run Macro Code').click();
    await expect(messageBox(page).isVisible()).resolves.toBe(false);
    await messageBox(page).waitFor({ timeout: 10_000 });
    // Four instructions at the fastest interval, not at the slowest.
    expect(Date.now() - started).toBeLessThan(4 * 1000);
    expect(await messageBox(page).textContent()).toContain('Tobrin has reached the end of the program.');
    expect(await text(page, 'lb_PC_CT')).toBe('004');
    expect(await text(page, 'lb_ACC_AC')).toBe('00 042');
    // OK has the focus and closes the box; running has stopped.
    await page.keyboard.press('Enter');
    await expect(messageBox(page).isVisible()).resolves.toBe(false);
    const afterHalt = await shownMachine(page);
    await page.waitForTimeout(600);
    expect(await shownMachine(page)).toEqual(afterHalt);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('steps back to exactly the machine before, and forward again', async () => {
    const { page } = await openPage();
    await openExample(page, 'multiply.ram');
    await button(page, 'One Macro Step').click();
    const before = await shownMachine(page);
    const beforeState = await machineOf(page);
    await button(page, 'One Macro Step').click();
    const beforeClick = await machineOf(page);
    await button(page, 'Increment ALU').click();
    await expect.poll(() => text(page, 'lb_ACC_AC'), { timeout: 3 * layout.timers.blink }).toBe('00 008');
    const after = await shownMachine(page);
    const afterState = await machineOf(page);
    expect(after.labels).not.toEqual(before.labels);

    // Step Back takes the click alone back: every part of the machine as before it.
    await page.keyboard.press('Control+Z');
    expect(await machineOf(page)).toEqual(beforeClick);
    await page.keyboard.press('Control+Y');
    expect(await machineOf(page)).toEqual(afterState);

    // Macro Step Back: to where the instruction under way began.
    await page.keyboard.press('Shift+F8');
    expectSameMachine(await shownMachine(page), before);
    expect(await machineOf(page)).toEqual(beforeState);
    // Redo takes the next entry again: the fetch's first micro-operation, pc->ab.
    await page.keyboard.press('Control+Y');
    expect(await text(page, 'lb_AB')).toBe('001');
    expect(await text(page, 'lb_PC_CT')).toBe('001');
    await page.keyboard.press('Control+Z');
    expectSameMachine(await shownMachine(page), before);
    expect(await machineOf(page)).toEqual(beforeState);
    // Redo to the end of the history gives the machine as it was there.
    const { end, position } = await historyOf(page);
    for (let i = position; i < end; ++i) await page.keyboard.press('Control+Y');
    expect(await machineOf(page)).toEqual(afterState);
    await page.context().close();
  });

  it('drops a blinking operation when stepping back', async () => {
    const { page } = await openPage();
    await openExample(page, 'multiply.ram');
    await button(page, 'One Macro Step').click();
    await button(page, 'One Macro Step').click();
    const before = await shownMachine(page);
    await button(page, 'Increment ALU').click();
    await page.keyboard.press('Control+Z');
    const steppedBack = await shownMachine(page);
    expect(steppedBack.labels).not.toEqual(before.labels);
    await page.waitForTimeout(layout.timers.blink * 1.5);
    expect(await shownMachine(page)).toEqual(steppedBack);
    await page.context().close();
  });

  it('stops a run before the instruction at a breakpoint, and runs on from it', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'multiply.ram');
    // The other button opens the row's popup menu, whose last item sets the breakpoint.
    await pressOnRow(page, '008', 'right');
    await page.getByRole('menuitem', { name: 'Toggle Breakpoint (F9)' }).click();
    expect(await programRow(page, '008').locator('td').first().textContent()).toContain('\u2022');
    await fastest(page);
    await button(page, 'Run Macro Code').click();
    await expect.poll(() => text(page, 'lb_PC_CT'), { timeout: 10_000 }).toBe('008');
    // The run ends at the tick that finds the breakpoint ahead.
    await expect.poll(async () => (await machineOf(page)).running, { timeout: 5_000 }).toBe(false);
    const stopped = await shownMachine(page);
    const stoppedState = await machineOf(page);
    // Stopped before the instruction: its fetch has not begun.
    expect([stoppedState.mpcOp, stoppedState.mpcMc, stoppedState.instructionMark]).toEqual([0, 0, 8]);
    await page.waitForTimeout(800);
    expect(await shownMachine(page)).toEqual(stopped);
    expect(await machineOf(page)).toEqual(stoppedState);
    expect(await text(page, 'lb_ACC_AC')).toBe('00 007');
    expect(await messageBox(page).isVisible()).toBe(false);

    // Run again: it passes the breakpoint it stands on and stops there on the next pass.
    await button(page, 'Run Macro Code').click();
    await expect.poll(() => text(page, 'lb_ACC_AC'), { timeout: 10_000 }).toBe('00 006');
    await expect.poll(() => text(page, 'lb_PC_CT'), { timeout: 10_000 }).toBe('008');
    // F9 takes the breakpoint off the marked row; the run then goes to the halt.
    await page.keyboard.press('F9');
    expect(await programRow(page, '008').locator('td').first().textContent()).not.toContain('\u2022');
    await button(page, 'Run Macro Code').click();
    await messageBox(page).waitFor({ timeout: 30_000 });
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('works from the keyboard alone', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'multiply.ram', 'keys');
    await page.keyboard.press('F8');
    expect(await text(page, 'lb_PC_CT')).toBe('001');
    expect(await text(page, 'lb_MPC_MC')).toBe('0');
    await page.keyboard.press('F7');
    await expect.poll(() => text(page, 'lb_MPC_MC'), { timeout: 3 * layout.timers.blink }).toBe('1');
    await page.keyboard.press('F5');
    await expect.poll(() => text(page, 'lb_PC_CT'), { timeout: 5_000 }).not.toBe('001');
    await page.keyboard.press('F6');
    const paused = await shownMachine(page);
    await page.waitForTimeout(2_500);
    expect(await shownMachine(page)).toEqual(paused);
    // Tab reaches the toolbar's buttons, and Enter presses them.
    const step = button(page, 'One Macro Step');
    for (let i = 0; i < 60 && !(await step.evaluate((element) => element === document.activeElement)); ++i) {
      await page.keyboard.press('Tab');
    }
    const pc = await text(page, 'lb_PC_CT');
    await page.keyboard.press('Enter');
    expect(await text(page, 'lb_PC_CT')).not.toBe(pc);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('sets the buses from their fields and writes back what they took', async () => {
    const { page, errors } = await openPage();
    const cases: [string, string, string, string, string][] = [
      // field, typed, button, label, what the field shows after
      ['Set Address Bus value', '42', 'Set Address Bus', 'lb_AB', '042'],
      ['Set Address Bus value', '4711', 'Set Address Bus', 'lb_AB', '999'],
      ['Set Data Bus value', '12345', 'Set Data Bus', 'lb_DB', '12345'],
      ['Set Data Bus value', '7', 'Set Data Bus', 'lb_DB', '00007'],
    ];
    for (const [field, typed, setter, label, taken] of cases) {
      await page.getByRole('textbox', { name: field, exact: true }).fill(typed);
      await button(page, setter).click();
      const value = await page.getByRole('textbox', { name: field, exact: true }).inputValue();
      expect([typed, value]).toEqual([typed, taken]);
      expect([typed, (await text(page, label))?.replace(' ', '')]).toEqual([typed, taken]);
    }
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('shows what the core says of a file it cannot read in the message box, which gives the focus back', async () => {
    const { page } = await openPage();
    const folder = mkdtempSync(join(tmpdir(), 'tobrin-page-'));
    const file = join(folder, 'notes.ram');
    writeFileSync(file, 'these are no cells\n');
    const before = await shownMachine(page);
    const chooser = page.waitForEvent('filechooser');
    await button(page, 'Open RAM').click();
    await (await chooser).setFiles(file);
    const box = messageBox(page);
    await box.waitFor();
    // Only now: the browser reads a chosen file when the page asks for its bytes.
    rmSync(folder, { recursive: true, force: true });
    // The message names the file by the name it was chosen by.
    expect(await box.textContent()).toContain('notes.ram');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('OK');
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await box.isVisible()).toBe(false);
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('Open RAM');
    expect(await shownMachine(page)).toEqual(before);
    await page.context().close();
  });

  it('has no accessibility violations once the machine has run', async () => {
    const { page } = await openPage();
    await openExample(page, 'multiply.ram');
    await button(page, 'One Macro Step').click();
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.context().close();
  });
});
