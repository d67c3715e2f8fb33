// The page's files, kept work and share links, as a pupil uses them: what the page
// saves is a download that opens again (and opens in the desktop's readers, byte for
// byte), a reload (even without a network) brings back the work, a share link loads
// exactly the work it carries, and a link that was changed or cut loads nothing.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Download, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import {
  accessibilityViolations,
  collectErrors,
  coreBuilt,
  launchChromium,
  serveSite,
  type Site,
  waitForServiceWorker,
  waitUntilStarted,
} from './harness';

const data = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../../data');
const examples = join(data, 'examples');
const solution = ['solution.mpc', 'solution.nam'].map((name) => join(data, 'exercises/add_to_memory', name));
// A program with instruction 11, which only that set names (ADDM).
const addOnce = join(data, 'exercises/add_to_memory/programs/add_once.ram');
// The native side (set by the build's test registration); without it those checks are skipped.
const probe = process.env.TOBRIN_PROBE;
const hostileCases = process.env.TOBRIN_HOSTILE_CASES;

let browser: Browser;
let site: Site;
let work: string;

beforeAll(async () => {
  if (!coreBuilt) return;
  browser = await launchChromium();
  site = await serveSite();
  work = mkdtempSync(join(tmpdir(), 'tobrin-page-files-'));
});
afterAll(async () => {
  await browser?.close();
  await site?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

async function started(page: Page): Promise<void> {
  await waitUntilStarted(page);
  const splash = page.locator('#tb-pn_splash');
  if (await splash.isVisible()) await splash.click();
}

async function openPage(context?: BrowserContext): Promise<{ page: Page; errors: string[] }> {
  const page = await (context ?? (await browser.newContext({ acceptDownloads: true }))).newPage();
  const errors = collectErrors(page);
  await page.goto(site.url);
  await started(page);
  return { page, errors };
}

const button = (page: Page, name: string) => page.getByRole('button', { name, exact: true });
const messageBox = (page: Page) => page.getByRole('dialog', { name: 'Tobrin' });
const nameDialog = (page: Page, title: string) => page.getByRole('dialog', { name: title });

// What the window writes in its labels and the rows of its grids now in view.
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
const gridRows = (shown: Shown, grid: string) =>
  Object.fromEntries(Object.entries(shown.rows).filter(([key]) => key.startsWith(`${grid} `)));

async function choose(page: Page, opener: () => Promise<void>, files: string[]): Promise<void> {
  const chooser = page.waitForEvent('filechooser');
  await opener();
  await (await chooser).setFiles(files);
}
const openRam = (page: Page, files: string[]) => choose(page, () => button(page, 'Open RAM').click(), files);
// Its button is in the control unit, which is covered at first; the key works anyway.
const openMicroCode = (page: Page, files: string[]) => choose(page, () => page.keyboard.press('Control+Shift+O'), files);

// The name the program view gives the instruction at an address.
const instructionName = (page: Page, address: string) =>
  page.locator('#tb-sg_RAM tbody tr').filter({ has: page.locator('td:first-child', { hasText: address }) }).locator('td').nth(3).textContent();

// Until the program view shows the program's first cell.
async function programShown(page: Page, first: string): Promise<void> {
  await page.waitForFunction(
    (cell) => document.querySelector('#tb-sg_RAM tbody tr td:nth-child(2)')?.textContent === cell,
    first,
  );
}

// Answers the page's name dialog and gives the downloads it starts.
async function saveAs(page: Page, command: () => Promise<void>, title: string, typed: string, count = 1): Promise<Download[]> {
  const downloads: Download[] = [];
  const all = new Promise<void>((done) => {
    const take = (download: Download) => {
      downloads.push(download);
      if (downloads.length === count) {
        page.off('download', take);
        done();
      }
    };
    page.on('download', take);
  });
  await command();
  const dialog = nameDialog(page, title);
  await dialog.waitFor();
  await page.getByRole('textbox', { name: 'File name:' }).fill(typed);
  await page.keyboard.press('Enter');
  await all;
  expect(await dialog.isVisible()).toBe(false);
  return downloads;
}

async function downloaded(download: Download): Promise<{ name: string; path: string; bytes: Buffer }> {
  // Under its own name, as a browser keeps it: a pair must be found by its names.
  const path = join(mkdtempSync(join(work, 'download-')), download.suggestedFilename());
  await download.saveAs(path);
  return { name: download.suggestedFilename(), path, bytes: readFileSync(path) };
}

// What the desktop's writers make of a file the desktop's readers read (OUT, or
// OUT.mpc and OUT.nam).
function nativeSave(kind: 'program' | 'minzel' | 'micro', files: { name: string; bytes: Buffer }[]): Buffer[] {
  const folder = mkdtempSync(join(work, 'native-'));
  for (const file of files) writeFileSync(join(folder, file.name), file.bytes);
  execFileSync(probe!, ['save', kind, data, files[0].name, 'out'], { cwd: folder });
  const out = kind === 'micro' ? ['out.mpc', 'out.nam'] : ['out'];
  return out.map((name) => readFileSync(join(folder, name)));
}

// When the kept work was last written (0: never).
function keptAt(page: Page): Promise<number> {
  return page.evaluate(
    () =>
      new Promise<number>((done) => {
        const request = indexedDB.open('tobrin', 1);
        request.onsuccess = () => {
          const db = request.result;
          if (!db.objectStoreNames.contains('work')) {
            db.close();
            done(0);
            return;
          }
          const get = db.transaction('work').objectStore('work').get('latest');
          get.onsuccess = () => {
            db.close();
            done((get.result as { savedAt?: number } | undefined)?.savedAt ?? 0);
          };
          get.onerror = () => done(0);
        };
        request.onerror = () => done(0);
      }),
  );
}
// Until what the page shows now has been kept.
async function kept(page: Page): Promise<void> {
  const since = await page.evaluate(() => Date.now());
  await expect.poll(() => keptAt(page), { timeout: 10_000 }).toBeGreaterThanOrEqual(since);
}

describe.skipIf(!coreBuilt)('the page\'s files', () => {
  it('saves RAM under the typed name; the download opens again, and the desktop reads and writes the same bytes', async () => {
    const { page, errors } = await openPage();
    await openRam(page, [join(examples, 'multiply.ram')]);
    await programShown(page, '01');
    const before = await shownMachine(page);

    const [download] = await saveAs(page, () => page.keyboard.press('Control+S'), 'Save RAM as Tobrin File', 'times');
    const file = await downloaded(download);
    expect(file.name).toBe('times.ram');
    if (probe) {
      expect(nativeSave('program', [file])).toEqual([file.bytes]);
      expect(nativeSave('program', [{ name: 'multiply.ram', bytes: readFileSync(join(examples, 'multiply.ram')) }])).toEqual([file.bytes]);
    }

    await button(page, 'New RAM').click();
    await programShown(page, '00');
    await openRam(page, [file.path]);
    await programShown(page, '01');
    const again = await shownMachine(page);
    expect(gridRows(again, 'sg_RAM')).toEqual(gridRows(before, 'sg_RAM'));
    expect(gridRows(again, 'sg_DRAM')).toEqual(gridRows(before, 'sg_DRAM'));
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('asks the name in a dialog that Escape cancels, with the focus in the name field and back after it', async () => {
    const { page } = await openPage();
    const downloads: Download[] = [];
    page.on('download', (download) => downloads.push(download));
    await button(page, 'Save RAM as Tobrin File').click();
    const dialog = nameDialog(page, 'Save RAM as Tobrin File');
    await dialog.waitFor();
    expect(await dialog.textContent()).toContain('RAM file (*.ram)');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).labels?.[0]?.textContent)).toBe('File name:');
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await dialog.isVisible()).toBe(false);
    expect(await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))).toBe('Save RAM as Tobrin File');
    // A name that names nothing keeps the dialog open.
    await button(page, 'Save RAM as Tobrin File').click();
    await page.getByRole('textbox', { name: 'File name:' }).fill('  ');
    await page.keyboard.press('Enter');
    expect(await dialog.isVisible()).toBe(true);
    await button(page, 'Cancel').click();
    expect(await dialog.isVisible()).toBe(false);
    expect(downloads).toEqual([]);
    await page.context().close();
  });

  it('saves micro code as its two files, refuses a standard set\'s name, and opens the pair again', async () => {
    const { page, errors } = await openPage();
    await openRam(page, [addOnce]);
    await programShown(page, '01');
    expect(await instructionName(page, '001')).toBe('');
    await openMicroCode(page, solution);
    await expect.poll(() => instructionName(page, '001')).toBe('ADDM');
    const own = gridRows(await shownMachine(page), 'sg_MPM');

    await page.keyboard.press('Control+Shift+S');
    await nameDialog(page, 'Save Micro Program').waitFor();
    await page.getByRole('textbox', { name: 'File name:' }).fill('Standard');
    await page.keyboard.press('Enter');
    await messageBox(page).waitFor();
    expect(await messageBox(page).textContent()).toContain('Standard micro codes are protected.');
    await page.keyboard.press('Enter');

    const downloads = await saveAs(page, () => page.keyboard.press('Control+Shift+S'), 'Save Micro Program', 'mine', 2);
    const files = await Promise.all(downloads.map(downloaded));
    expect(files.map((f) => f.name)).toEqual(['mine.mpc', 'mine.nam']);
    if (probe) {
      const given = solution.map((path, i) => ({ name: ['solution.mpc', 'solution.nam'][i], bytes: readFileSync(path) }));
      expect(nativeSave('micro', given)).toEqual(files.map((f) => f.bytes));
      expect(nativeSave('micro', files)).toEqual(files.map((f) => f.bytes));
    }

    const { page: other } = await openPage();
    await openRam(other, [addOnce]);
    await programShown(other, '01');
    // The pair lies side by side, as in a downloads folder.
    const folder = mkdtempSync(join(work, 'pair-'));
    for (const file of files) writeFileSync(join(folder, file.name), file.bytes);
    await openMicroCode(other, files.map((f) => join(folder, f.name)));
    await expect.poll(() => instructionName(other, '001')).toBe('ADDM');
    expect(gridRows(await shownMachine(other), 'sg_MPM')).toEqual(own);
    expect(errors).toEqual([]);
    await other.context().close();
    await page.context().close();
  });

  it('exports a Minzel program, and refuses outside Minzel mode before asking a name', async () => {
    const { page, errors } = await openPage();
    await page.keyboard.press('Control+E');
    await messageBox(page).waitFor();
    expect(await messageBox(page).textContent()).toContain('Only Programs in Minzel Mode can be exported to Minzel files');
    await page.keyboard.press('Enter');

    await openRam(page, [join(examples, 'minzel_multiply.mma')]);
    await expect.poll(() => page.locator('#tb-sg_RAM tbody tr td:nth-child(2)').first().textContent()).not.toBe('00');
    const [download] = await saveAs(page, () => page.keyboard.press('Control+E'), 'Export RAM as Minzel File', 'times');
    const file = await downloaded(download);
    expect(file.name).toBe('times.mma');
    if (probe) {
      const original = { name: 'minzel_multiply.mma', bytes: readFileSync(join(examples, 'minzel_multiply.mma')) };
      expect(nativeSave('minzel', [original])).toEqual([file.bytes]);
      expect(nativeSave('minzel', [file])).toEqual([file.bytes]);
    }
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('opens files dropped anywhere on the page, with a mark while they are over it', async () => {
    const { page, errors } = await openPage();
    const given = [addOnce, ...solution].map((path) => ({
      name: path.split('/').pop()!,
      bytes: [...readFileSync(path)],
    }));
    const transfer = await page.evaluateHandle((files) => {
      const dt = new DataTransfer();
      for (const file of files) dt.items.add(new File([new Uint8Array(file.bytes)], file.name));
      return dt;
    }, given);
    const mark = page.locator('.tb-drop');
    expect(await mark.isVisible()).toBe(false);
    await page.dispatchEvent('#window', 'dragenter', { dataTransfer: transfer });
    await page.dispatchEvent('#window', 'dragover', { dataTransfer: transfer });
    expect(await mark.isVisible()).toBe(true);
    await page.dispatchEvent('#window', 'drop', { dataTransfer: transfer });
    expect(await mark.isVisible()).toBe(false);
    await programShown(page, '01');
    await expect.poll(() => instructionName(page, '001')).toBe('ADDM');
    expect(await messageBox(page).isVisible()).toBe(false);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it.skipIf(!hostileCases)('tells the native readers\' messages for their hostile files and changes nothing', async () => {
    const cases = JSON.parse(execFileSync(hostileCases!).toString()) as { name: string; file: string; bytes: number[]; message: string }[];
    expect(cases.length).toBeGreaterThan(10);
    const { page } = await openPage();
    const before = await shownMachine(page);
    const standardMpc = readFileSync(join(data, 'standard.mpc'));
    for (const hostile of cases) {
      const folder = mkdtempSync(join(work, 'hostile-'));
      const path = join(folder, hostile.file);
      writeFileSync(path, Buffer.from(hostile.bytes));
      if (hostile.file.endsWith('.nam')) {
        writeFileSync(join(folder, 'set.mpc'), standardMpc);
        await openMicroCode(page, [join(folder, 'set.mpc'), path]);
      } else if (hostile.file.endsWith('.mpc')) {
        await openMicroCode(page, [path]);
      } else {
        await openRam(page, [path]);
      }
      await messageBox(page).waitFor();
      expect([hostile.name, await page.locator('#tb-message-text').textContent()]).toEqual([hostile.name, hostile.message]);
      await page.keyboard.press('Escape');
      await messageBox(page).waitFor({ state: 'hidden' });
      expect([hostile.name, await shownMachine(page)]).toEqual([hostile.name, before]);
    }
    await page.context().close();
  });
});

describe.skipIf(!coreBuilt)('the kept work', () => {
  it('comes back after a reload, and after one without a network', async () => {
    const offlineSite = await serveSite({ base: '/kept/' });
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = collectErrors(page);
    await page.goto(offlineSite.url);
    await started(page);
    await waitForServiceWorker(page);

    await openMicroCode(page, solution);
    await openRam(page, [join(examples, 'multiply.ram')]);
    await programShown(page, '01');
    await page.keyboard.press('F8');
    await page.keyboard.press('F8');
    // A breakpoint on 008, from its row's popup menu.
    const row = page.locator('#tb-sg_RAM tbody tr').filter({ has: page.locator('td:first-child', { hasText: '008' }) });
    const box = (await row.boundingBox())!;
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right' });
    await page.getByRole('menuitem', { name: 'Toggle Breakpoint (F9)' }).click();
    await expect.poll(() => row.locator('td').first().textContent()).toContain('\u2022');
    await kept(page);
    const before = await shownMachine(page);
    expect(before.labels.lb_PC_CT).toBe('002');

    await page.reload();
    await started(page);
    expect(await shownMachine(page)).toEqual(before);

    await context.setOffline(true);
    await offlineSite.close();
    await page.reload();
    await started(page);
    expect(await shownMachine(page)).toEqual(before);
    // The work goes on from there: the breakpoint stops a run before 008.
    await page.keyboard.press('F5');
    await expect.poll(() => page.locator('#tb-lb_PC_CT').textContent(), { timeout: 20_000 }).toBe('008');
    expect(errors).toEqual([]);
    await context.close();
  });

  it('says once that a browser without storage keeps nothing, and works on', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const page = await context.newPage();
    const errors = collectErrors(page);
    await page.goto(site.url);
    await waitUntilStarted(page);
    await messageBox(page).waitFor();
    expect(await page.locator('#tb-message-text').textContent()).toContain('does not let the page keep your work');
    await page.keyboard.press('Enter');
    await started(page);
    await openRam(page, [join(examples, 'multiply.ram')]);
    await programShown(page, '01');
    await page.keyboard.press('F8');
    await expect.poll(() => page.locator('#tb-lb_PC_CT').textContent()).toBe('001');
    expect(await messageBox(page).isVisible()).toBe(false);
    expect(errors).toEqual([]);
    await context.close();
  });
});

describe.skipIf(!coreBuilt)('share links', () => {
  async function copiedLink(page: Page): Promise<string> {
    await button(page, 'Copy Link').click();
    return expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toMatch(/#v1\./)
      .then(() => page.evaluate(() => navigator.clipboard.readText()));
  }

  async function sharingPage(): Promise<{ page: Page; link: string; shown: Shown }> {
    const context = await browser.newContext();
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(site.url).origin });
    const { page } = await openPage(context);
    await openRam(page, [join(examples, 'multiply.ram')]);
    await programShown(page, '01');
    await openMicroCode(page, solution);
    await expect.poll(() => page.locator('#tb-sg_MPM').textContent()).not.toBe('');
    await kept(page);
    return { page, link: await copiedLink(page), shown: await shownMachine(page) };
  }

  it('load exactly the program and micro code they carry, and leave the address without them', async () => {
    const sharer = await sharingPage();
    expect(sharer.link.startsWith(`${site.url}#v1.`)).toBe(true);
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = collectErrors(page);
    await page.goto(sharer.link);
    await started(page);
    await programShown(page, '01');
    const opened = await shownMachine(page);
    for (const grid of ['sg_RAM', 'sg_DRAM', 'sg_MPM']) expect(gridRows(opened, grid)).toEqual(gridRows(sharer.shown, grid));
    expect(page.url()).toBe(site.url);
    expect(errors).toEqual([]);
    await context.close();
    await sharer.page.context().close();
  });

  it('that were changed or cut short load nothing and say so; the own work stays', async () => {
    const sharer = await sharingPage();
    const fragment = sharer.link.slice(sharer.link.indexOf('#'));
    const at = fragment.length - 12;
    const changed = fragment.slice(0, at) + (fragment[at] === 'x' ? 'y' : 'x') + fragment.slice(at + 1);
    // The reader's own work, kept in the browser.
    const context = await browser.newContext();
    const { page } = await openPage(context);
    await openRam(page, [join(examples, 'add.ram')]);
    await expect.poll(() => page.locator('#tb-sg_RAM tbody tr td:nth-child(2)').first().textContent()).not.toBe('00');
    await kept(page);
    const own = await shownMachine(page);
    for (const [what, bad] of [['changed', changed], ['cut short', fragment.slice(0, -9)]]) {
      await page.goto(`${site.url}${bad}`);
      await waitUntilStarted(page);
      await messageBox(page).waitFor();
      expect([what, await page.locator('#tb-message-text').textContent()]).toEqual([
        what,
        'This link is not complete or was changed, so nothing was loaded from it. Your own work is as it was.',
      ]);
      await page.keyboard.press('Enter');
      await started(page);
      expect([what, await shownMachine(page)]).toEqual([what, own]);
    }
    await context.close();
    await sharer.page.context().close();
  });

  it('are shown to copy by hand when the browser does not let the page copy', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    });
    const { page } = await openPage(context);
    await button(page, 'Copy Link').click();
    const dialog = page.getByRole('dialog', { name: 'Copy Link' });
    await dialog.waitFor();
    const field = page.getByRole('textbox', { name: 'Copy this link to share the program:' });
    expect(await field.inputValue()).toMatch(new RegExp(`^${site.url.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')}#v1\\.`));
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(await dialog.isVisible()).toBe(false);
    await context.close();
  });
});
