// The program and the instruction set edited by hand, as a pupil does it in the window:
// the line editor on a program row, the popup menu's insert and delete, New RAM,
// recording a new instruction, and the options dialog's mode; each change one step back.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import layoutData from '../../src/generated/layout.json';
import { accessibilityViolations, collectErrors, coreBuilt, launchChromium, serveSite, type Site, waitUntilStarted } from './harness';

const examples = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../../data/examples');
const layout = layoutData as unknown as { timers: { blink: number } };
const kReminder = 'Please check manually whether all address references are still correct';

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
  const splash = page.locator('#tb-pn_splash');
  if (await splash.isVisible()) await splash.click();
  return { page, errors };
}

async function openExample(page: Page, file: string): Promise<void> {
  const chooser = page.waitForEvent('filechooser');
  await button(page, 'Open RAM').click();
  await (await chooser).setFiles(resolve(examples, file));
  await page.waitForFunction(() => document.querySelector('#tb-sg_RAM tbody td:nth-child(2)')?.textContent !== '00');
}

const text = (page: Page, name: string) => page.locator(`#tb-${name}`).textContent();
const button = (page: Page, name: string) => page.getByRole('button', { name, exact: true });
const messageBox = (page: Page) => page.getByRole('dialog', { name: 'Tobrin' });
const lineEditor = (page: Page) => page.getByRole('dialog', { name: 'Edit RAM Line' });
const optionsDialog = (page: Page) => page.getByRole('dialog', { name: 'Tobrin Options' });
const programMenu = (page: Page) => page.getByRole('menu');

const programRow = (page: Page, address: string) =>
  page.locator('#tb-sg_RAM tbody tr').filter({ has: page.locator('td:first-child', { hasText: address }) });

// A program row as the view writes it: "hi|lo|name|operand".
async function cell(page: Page, address: string): Promise<string> {
  const cells = await programRow(page, address).locator('td').allTextContents();
  return cells.slice(1).join('|');
}

// The marked row's address ("003" of "003:").
async function marked(page: Page): Promise<string | null> {
  const address = await page
    .locator('#tb-sg_RAM tbody tr[aria-selected="true"] td:first-child')
    .textContent({ timeout: 1_000 })
    .catch(() => null);
  return address?.replace(/\D/g, '') ?? null;
}

// The grid's scroller lies over its rows and takes the press, as a pointer does.
async function pressOnRow(page: Page, address: string, which: 'left' | 'right' = 'left'): Promise<void> {
  const box = (await programRow(page, address).boundingBox())!;
  await page.mouse.click(box.x + box.width / 3, box.y + box.height / 2, { button: which });
}

async function closeMessage(page: Page, expected: string): Promise<void> {
  await messageBox(page).waitFor();
  expect(await messageBox(page).textContent()).toContain(expected);
  await page.keyboard.press('Enter');
  await messageBox(page).waitFor({ state: 'hidden' });
}

const field = (dialog: Locator, name: string) => dialog.locator(`[data-name="${name}"]`);

// A part typed anew: entering a part puts the caret at its end and selects nothing, so
// the part is emptied first, as the desktop's tests clear it.
async function typeInto(part: Locator, typed: string): Promise<void> {
  await part.evaluate((element) => {
    (element as HTMLInputElement).value = '';
  });
  await part.pressSequentially(typed);
}

describe.skipIf(!coreBuilt)('editing in the page', () => {
  it('edits a cell in the line editor beside the program view, clamping what is out of range', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    const editor = lineEditor(page);
    // typed high part, typed low part, the row afterwards ("hi|lo")
    const cases: [string, string, string][] = [
      ['12', '345', '12|345'],
      ['25', '5', '19|999'],
      ['5', '1500', '05|999'],
      ['-1', '5', '00|000'],
      ['3', '-2', '00|000'],
      ['x', '12', '00|012'],
      ['07', '', '07|000'],
    ];
    for (const [hi, lo, row] of cases) {
      await pressOnRow(page, '003');
      await editor.waitFor();
      expect(await field(editor, 'lb_Address').textContent()).toBe('003:');
      // The editor opens in the high part, with the row marked behind it.
      expect(await field(editor, 'ed_hi').evaluate((element) => element === document.activeElement)).toBe(true);
      expect(await marked(page)).toBe('003');
      await typeInto(field(editor, 'ed_hi'), hi);
      await typeInto(field(editor, 'ed_lo'), lo);
      await field(editor, 'ed_lo').press('Enter');
      await editor.waitFor({ state: 'hidden' });
      expect([hi, lo, (await cell(page, '003')).split('|').slice(0, 2).join('|')]).toEqual([hi, lo, row]);
    }
    expect(await marked(page)).toBe('003');

    // It stands beside the program view, never over its rows.
    await pressOnRow(page, '001');
    await editor.waitFor();
    const program = (await page.locator('#tb-sg_RAM').boundingBox())!;
    const placed = (await editor.boundingBox())!;
    expect(placed.x).toBeGreaterThanOrEqual(program.x + program.width);
    // Level with the view's top, unless that would put its foot below the page's.
    const viewportHeight = await page.evaluate(() => document.documentElement.clientHeight);
    expect(placed.y).toBeCloseTo(Math.min(program.y, viewportHeight - placed.height), 0);
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('types with the keypad and the list, writes zero with "00 000", and Step Back undoes a write', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    const original = await cell(page, '001');
    const editor = lineEditor(page);

    await pressOnRow(page, '001');
    await editor.waitFor();
    // Entering a part selects nothing: what is typed goes on at its end.
    const lo = await field(editor, 'ed_lo').inputValue();
    await page.keyboard.press('Tab');
    await page.keyboard.type('9');
    expect(await field(editor, 'ed_lo').inputValue()).toBe(`${lo}9`);
    // The list sets the high part to its entry's number.
    await field(editor, 'cb_makro').selectOption({ index: 3 });
    expect(await field(editor, 'ed_hi').inputValue()).toBe('03');
    // A double click empties the low part; the keypad types where the focus is and
    // keeps the focus there.
    await field(editor, 'ed_lo').dblclick();
    expect(await field(editor, 'ed_lo').inputValue()).toBe('');
    for (const key of ['sb_no_4', 'sb_no_2', 'sb_no_7', 'sb_Backsp']) await field(editor, key).click();
    expect(await field(editor, 'ed_lo').inputValue()).toBe('42');
    expect(await field(editor, 'ed_lo').evaluate((element) => element === document.activeElement)).toBe(true);
    await field(editor, 'ed_hi').focus();
    await field(editor, 'sb_Backsp').click();
    await field(editor, 'sb_no_5').click();
    expect(await field(editor, 'ed_hi').inputValue()).toBe('05');
    await button(page, 'Write To RAM').click();
    await editor.waitFor({ state: 'hidden' });
    expect(await cell(page, '001')).toMatch(/^05\|042\|/);

    // Step Back takes the write back, and the mark stays with the row.
    await page.keyboard.press('Control+Z');
    expect(await cell(page, '001')).toBe(original);
    expect(await marked(page)).toBe('001');
    await page.keyboard.press('Control+Y');
    expect(await cell(page, '001')).toMatch(/^05\|042\|/);

    await pressOnRow(page, '002');
    await editor.waitFor();
    await button(page, '00 000').click();
    await editor.waitFor({ state: 'hidden' });
    expect(await cell(page, '002')).toMatch(/^00\|000\|/);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('changes nothing on a cancel but keeps the row marked, and gives the focus back', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    const before = await cell(page, '002');
    const editor = lineEditor(page);
    for (const how of ['Escape', 'Cancel']) {
      await pressOnRow(page, '002');
      await editor.waitFor();
      await typeInto(field(editor, 'ed_hi'), '11');
      await typeInto(field(editor, 'ed_lo'), '111');
      if (how === 'Escape') await page.keyboard.press('Escape');
      else await button(page, 'Cancel').click();
      await editor.waitFor({ state: 'hidden' });
      expect([how, await cell(page, '002'), await marked(page)]).toEqual([how, before, '002']);
    }
    // From the keyboard: Enter on the program view edits its marked row.
    await page.locator('#tb-sg_RAM table').focus();
    await page.keyboard.press('Enter');
    await editor.waitFor();
    expect(await field(editor, 'lb_Address').textContent()).toBe('002:');
    await page.keyboard.press('Escape');
    await editor.waitFor({ state: 'hidden' });
    expect(await page.evaluate(() => document.activeElement?.closest('[data-name]')?.getAttribute('data-name'))).toBe('sg_RAM');
    expect(await cell(page, '002')).toBe(before);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('inserts and deletes cells from the popup menu, with the reminder each time', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    const rows = async () => Promise.all(['000', '001', '002', '003', '004', '005'].map((address) => cell(page, address)));
    const before = await rows();

    await pressOnRow(page, '001', 'right');
    await programMenu(page).waitFor();
    expect(await marked(page)).toBe('001');
    expect(await programMenu(page).getByRole('menuitem').allTextContents()).toEqual([
      'Insert Cell before',
      'Delete Current Cell',
      'Toggle Breakpoint (F9)',
    ]);
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.getByRole('menuitem', { name: 'Insert Cell before' }).click();
    await closeMessage(page, kReminder);
    const inserted = await rows();
    expect(inserted[0]).toBe(before[0]);
    expect(inserted[1]).toMatch(/^00\|000\|/);
    expect(inserted.slice(2)).toEqual(before.slice(1, 5));

    // From the keyboard: the menu key opens the menu on the marked row, whose second
    // item deletes the cell again.
    await page.locator('#tb-sg_RAM table').focus();
    await page.keyboard.press('ContextMenu');
    await programMenu(page).waitFor();
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Insert Cell before');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await closeMessage(page, kReminder);
    expect(await rows()).toEqual(before);

    // Escape closes the menu and does nothing; the third item toggles the breakpoint.
    await pressOnRow(page, '004', 'right');
    await page.keyboard.press('Escape');
    await programMenu(page).waitFor({ state: 'hidden' });
    expect(await rows()).toEqual(before);
    await pressOnRow(page, '004', 'right');
    await page.getByRole('menuitem', { name: 'Toggle Breakpoint (F9)' }).click();
    expect(await programRow(page, '004').locator('td').first().textContent()).toContain('\u2022');
    expect(await messageBox(page).isVisible()).toBe(false);

    // Step Back takes back the mark put on row 004, then the delete, then the insert.
    await page.keyboard.press('Control+Z');
    expect(await marked(page)).toBe('001');
    expect(await rows()).toEqual(before);
    await page.keyboard.press('Control+Z');
    expect(await rows()).toEqual(inserted);
    await page.keyboard.press('Control+Z');
    expect(await rows()).toEqual(before);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('empties the RAM with New RAM, and Step Back brings the program back', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'multiply.ram');
    const before = await Promise.all(['000', '001', '005'].map((address) => cell(page, address)));
    await button(page, 'New RAM').click();
    for (const address of ['000', '001', '005']) expect(await cell(page, address)).toMatch(/^00\|000\|/);
    await page.keyboard.press('Control+Z');
    expect(await Promise.all(['000', '001', '005'].map((address) => cell(page, address)))).toEqual(before);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('records a new instruction from clicks, and runs it', async () => {
    const { page, errors } = await openPage();
    await page.keyboard.press('Control+U');
    const slot = page.locator('#tb-se_address');
    const name = page.locator('#tb-ed_Name');
    // The slot proposed at start, as the desktop proposes it: the block after the micro
    // code's last one.
    const address = Number(await slot.inputValue());
    expect(address).toBe(110);
    const op = String(address / 10);
    const at = (offset: number) => String(address + offset).padStart(3, '0');
    await name.fill('bump');
    await page.keyboard.press('Control+M');
    expect(await name.inputValue()).toBe('BUMP');
    await expect.poll(() => page.locator('#tb-sh_makro').isVisible()).toBe(true);

    // Each click blinks, applies, and is recorded in the next cell of the slot.
    for (const [operation, label, value] of [
      ['Increment ALU', 'lb_ACC_AC', '00 001'],
      ['Increment ALU', 'lb_ACC_AC', '00 002'],
      ['Increment Program Counter', 'lb_PC_CT', '001'],
      ['Reset Micro Program Counter', 'lb_MPC_MC', '0'],
    ]) {
      const recorded = (await page.locator('#tb-sg_MPM tbody tr[aria-selected="true"] td').first().textContent())!;
      await button(page, operation).click();
      await expect.poll(() => text(page, label), { timeout: 3 * layout.timers.blink }).toBe(value);
      await expect.poll(() => page.locator('#tb-sg_MPM tbody tr[aria-selected="true"] td').first().textContent()).not.toBe(recorded);
    }
    // The micro code holds the clicks under the new name.
    const micro = await page.locator('#tb-sg_MPM tbody tr').evaluateAll((rows) =>
      rows.map((row) => [...(row as HTMLTableRowElement).cells].map((cell) => cell.textContent).join(' ')),
    );
    expect(micro).toEqual(expect.arrayContaining([`${at(0)}:BUMP acc++`, `${at(1)} acc++`, `${at(2)} pc++`, `${at(3)} mc:=0`]));
    await button(page, 'Record Macro').click();
    await expect.poll(() => page.locator('#tb-sh_makro').isVisible()).toBe(false);

    // The new instruction in RAM, run from a reset: the fetch, then its clicks.
    await pressOnRow(page, '000');
    await lineEditor(page).waitFor();
    expect(await field(lineEditor(page), 'cb_makro').locator('option').nth(Number(op)).textContent()).toBe(`${op}:BUMP`);
    await typeInto(field(lineEditor(page), 'ed_hi'), op);
    await page.keyboard.press('Enter');
    await lineEditor(page).waitFor({ state: 'hidden' });
    expect(await cell(page, '000')).toMatch(new RegExp(`^${op}\\|000\\|BUMP`));
    await page.keyboard.press('Control+R');
    await page.keyboard.press('F8');
    await expect.poll(() => text(page, 'lb_ACC_AC')).toBe('00 002');
    // Its own pc++ comes after the fetch's.
    expect(await text(page, 'lb_PC_CT')).toBe('002');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('switches to Minzel mode and back in the options dialog', async () => {
    const { page, errors } = await openPage();
    await openExample(page, 'add.ram');
    const program = await cell(page, '000');
    const minzelShown = () => page.locator('#tb-lb_Minzel_Mode').isVisible();
    const dialog = optionsDialog(page);

    // Cancel and Escape leave the mode and the RAM as they are.
    for (const how of ['Cancel', 'Escape']) {
      await button(page, 'Options').click();
      await dialog.waitFor();
      await page.keyboard.press('ArrowDown');
      if (how === 'Cancel') await button(page, 'Cancel').click();
      else await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'hidden' });
      expect([how, await minzelShown(), await cell(page, '000')]).toEqual([how, false, program]);
    }

    await button(page, 'Options').click();
    await dialog.waitFor();
    const tobrin = page.getByRole('radio', { name: 'Tobrin Mode', exact: true });
    expect(await tobrin.isChecked()).toBe(true);
    expect(await tobrin.evaluate((element) => element === document.activeElement)).toBe(true);
    expect(await dialog.textContent()).toContain('Attention: Changeing the option');
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'hidden' });
    await expect.poll(minzelShown).toBe(true);
    expect(await cell(page, '000')).toMatch(/^00\|000\|/);
    expect(await page.locator('#tb-pb_ACC_PLS').isVisible()).toBe(false);

    await button(page, 'Options').click();
    await dialog.waitFor();
    expect(await page.getByRole('radio', { name: /^Minzel Mode/ }).isChecked()).toBe(true);
    await tobrin.check();
    await button(page, 'Ok').click();
    await dialog.waitFor({ state: 'hidden' });
    await expect.poll(minzelShown).toBe(false);
    expect(errors).toEqual([]);
    await page.context().close();
  });
});
