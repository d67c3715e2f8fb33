// The timeline and Check Program driven as a pupil drives them: the timeline lists the
// history's entries, follows the machine and puts it back after the entry chosen; Check
// Program grades what the machine holds against a shipped exercise or a chosen file and
// shows how each case went.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import {
  accessibilityViolations,
  collectErrors,
  coreBuilt,
  launchChromium,
  serveSite,
  type Site,
  waitUntilStarted,
} from './harness';

const data = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../../data');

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
  const page = await (await browser.newContext({ acceptDownloads: true })).newPage();
  const errors = collectErrors(page);
  await page.goto(site.url);
  await waitUntilStarted(page);
  const splash = page.locator('#tb-pn_splash');
  if (await splash.isVisible()) await splash.click();
  return { page, errors };
}

const button = (page: Page, name: string) => page.getByRole('button', { name, exact: true });

async function openProgram(page: Page, path: string): Promise<void> {
  const chooser = page.waitForEvent('filechooser');
  await button(page, 'Open RAM').click();
  await (await chooser).setFiles(resolve(data, path));
  await page.waitForFunction(() => document.querySelector('#tb-sg_RAM tbody td:nth-child(2)')?.textContent !== '00');
}

// The menu bar's commands, as it will call them.
const command = (page: Page, name: string) =>
  page.evaluate((which) => (window as unknown as { tobrinCommand(c: string): void }).tobrinCommand(which), name);

interface Position {
  first: number;
  end: number;
  position: number;
}
const historyOf = (page: Page) =>
  page.evaluate((): Position => {
    const h = (window as unknown as { tobrinSession: { history(): Position } }).tobrinSession.history();
    return { first: h.first, end: h.end, position: h.position };
  });

// The machine as the core has it, every part of it.
const machineOf = (page: Page) =>
  page.evaluate(() => {
    const s = (window as unknown as { tobrinSession: { state(): Record<string, unknown> } }).tobrinSession.state();
    return Object.fromEntries(
      Object.entries(s).map(([key, value]) => [key, ArrayBuffer.isView(value) ? [...(value as Int32Array)] : value]),
    );
  });

const timeline = (page: Page) => page.getByRole('dialog', { name: 'Timeline' });
const timelineRow = (page: Page, entry: number) => page.locator(`#tb-timeline-entry-${entry}`);
const cellsOf = (page: Page, entry: number) => timelineRow(page, entry).getByRole('gridcell').allTextContents();

describe.skipIf(!coreBuilt)('the timeline', () => {
  it('lists the entries as the desktop words them and marks where the machine stands', async () => {
    const { page, errors } = await openPage();
    await openProgram(page, 'examples/multiply.ram');
    await page.keyboard.press('F8');
    await command(page, 'timeline');
    await expect.poll(() => timeline(page).isVisible()).toBe(true);
    const held = await historyOf(page);
    expect(await page.locator('#tv_timeline').getAttribute('aria-rowcount')).toBe(String(held.end - held.first + 1));
    // The load, then the fetch and the first instruction, named from the standard set.
    expect(await cellsOf(page, 1)).toEqual(['   1', '', 'load', expect.stringMatching(/^RAM 000: 00 000 → 01 031; RAM 001: 00 000 → 02 033; /)]);
    expect(await cellsOf(page, 2)).toEqual(['   2', '000 LOAD', '000  pc->ab', 'mpc 000 → 001; instruction mark none → 000']);
    const last = await cellsOf(page, held.position);
    expect(last[0]).toBe(`\u25b6 ${held.position}`);
    expect(await timelineRow(page, held.position).getAttribute('aria-current')).toBe('true');
    // The focus is on the rows, the machine's entry the one chosen.
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('tv_timeline');
    expect(await page.locator('#tv_timeline').getAttribute('aria-activedescendant')).toBe(`tb-timeline-entry-${held.position}`);
    expect(await accessibilityViolations(page)).toEqual([]);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('puts the machine back after the entry clicked or chosen with the keys, and follows it', async () => {
    const { page, errors } = await openPage();
    await openProgram(page, 'examples/multiply.ram');
    await page.keyboard.press('F8');
    const afterFirst = await machineOf(page);
    const first = (await historyOf(page)).position;
    await page.keyboard.press('F8');
    await command(page, 'timeline');
    await timelineRow(page, first).click();
    expect((await historyOf(page)).position).toBe(first);
    expect(await machineOf(page)).toEqual(afterFirst);
    await expect.poll(() => timelineRow(page, first).getAttribute('aria-current')).toBe('true');

    // Down one row and Enter: the machine after the next entry.
    await page.keyboard.press('ArrowDown');
    expect((await historyOf(page)).position).toBe(first);
    await page.keyboard.press('Enter');
    expect((await historyOf(page)).position).toBe(first + 1);
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    expect((await historyOf(page)).position).toBe(1);

    // The window's keys work beside it; the rows follow the machine.
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    const end = await historyOf(page);
    await page.keyboard.press('F8');
    const moved = await historyOf(page);
    expect(moved.end).toBeGreaterThan(end.end);
    await expect.poll(() => page.locator('#tv_timeline').getAttribute('aria-rowcount')).toBe(String(moved.end - moved.first + 1));
    await expect.poll(() => timelineRow(page, moved.position).getAttribute('aria-current')).toBe('true');

    // Escape closes it and gives the focus back.
    await page.keyboard.press('Escape');
    expect(await timeline(page).isVisible()).toBe(false);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('saves every entry as the desktop\'s CSV file', async () => {
    const { page } = await openPage();
    await openProgram(page, 'examples/add.ram');
    await page.keyboard.press('F8');
    await command(page, 'timeline');
    const held = await historyOf(page);
    const downloaded = page.waitForEvent('download');
    await button(page, 'Save as CSV…').click();
    const file = await downloaded;
    expect(file.suggestedFilename()).toBe('timeline.csv');
    const text = readFileSync((await file.path())!, 'utf8');
    const lines = text.split('\r\n');
    expect(lines.at(-1)).toBe('');
    expect(lines.length - 2).toBe(held.end - held.first);
    expect(lines[1]).toContain(',load,');
    await page.context().close();
  });
});

const checkDialog = (page: Page) => page.getByRole('dialog', { name: 'Check Program…' });
const resultDialog = (page: Page) => page.locator('#check_result');

async function checkShipped(page: Page, exercise: string): Promise<void> {
  await page.keyboard.press('Control+K');
  await checkDialog(page).waitFor();
  await checkDialog(page).getByRole('button', { name: exercise, exact: true }).click();
  await resultDialog(page).waitFor();
}

const caseResults = (page: Page) => page.locator('#check_cases tr.tb-grading-case td:nth-child(2)').allTextContents();

describe.skipIf(!coreBuilt)('Check Program', () => {
  it('passes a solution and fails a wrong program against a shipped exercise', async () => {
    const { page, errors } = await openPage();
    await openProgram(page, 'exercises/multiply/solution.ram');
    await page.keyboard.press('Control+K');
    await checkDialog(page).waitFor();
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await checkDialog(page).count()).toBe(0);

    await checkShipped(page, 'multiply.toml');
    expect(await page.locator('#check_title').textContent()).toBe('Multiplication');
    const passed = await caseResults(page);
    expect(passed.length).toBeGreaterThan(1);
    expect(new Set(passed)).toEqual(new Set(['passed']));
    const summary = await page.locator('#check_summary').textContent();
    expect(summary).toContain('Checked: the program in the window.');
    expect(summary).toContain(`${passed.length} of ${passed.length} cases passed`);
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('check_close');
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await resultDialog(page).count()).toBe(0);

    await openProgram(page, 'exercises/multiply/wrong.ram');
    await checkShipped(page, 'multiply.toml');
    const failed = await caseResults(page);
    expect(failed).toContain('failed: a checked value differs');
    // Below a failed case, the checked values: the wrong one with what it held.
    const values = await page.locator('#check_cases tr.tb-grading-value').evaluateAll((rows) =>
      rows.map((row) => [...(row as HTMLTableRowElement).cells].map((cell) => cell.textContent)));
    expect(values.some(([place, met]) => place === 'cell 032' && met === 'wrong')).toBe(true);
    expect(await page.locator('#check_summary').textContent()).not.toContain(`${failed.length} of ${failed.length} cases passed`);
    await button(page, 'Close').click();
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('checks a chosen exercise file and says where the window differs from it', async () => {
    const { page, errors } = await openPage();
    await openProgram(page, 'exercises/multiply/solution.ram');
    await page.keyboard.press('Control+K');
    const chooser = page.waitForEvent('filechooser');
    await button(page, 'Choose an exercise file…').click();
    await (await chooser).setFiles(resolve(data, 'exercises/minzel_double.toml'));
    await resultDialog(page).waitFor();
    expect(await page.locator('#check_summary').textContent()).toContain(
      'The exercise runs in Minzel mode; the window is in Tobrin mode.',
    );
    await page.keyboard.press('Escape');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('tells why an exercise file cannot be used', async () => {
    const { page } = await openPage();
    await page.keyboard.press('Control+K');
    const chooser = page.waitForEvent('filechooser');
    await button(page, 'Choose an exercise file…').click();
    await (await chooser).setFiles({ name: 'broken.toml', mimeType: 'text/plain', buffer: Buffer.from('title = \n') });
    const box = page.getByRole('dialog', { name: 'Tobrin' });
    await box.waitFor();
    expect(await box.textContent()).toContain('The exercise cannot be used.');
    expect(await box.textContent()).toContain('broken.toml');
    expect(await resultDialog(page).count()).toBe(0);
    await page.context().close();
  });
});
