// What the page shows around the drawn window, as a pupil uses it: the language (from the
// address and from the menu, without a reload), the high-contrast look (toggled, and on
// by itself when the system asks for more contrast), the menu bar by keyboard alone,
// Help's windows and presentation.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import AxeBuilder from '@axe-core/playwright';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { contrastRatio } from '../../src/contrast';
import { kShell } from '../../src/shell_data';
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

async function openPage(
  query = '',
  options: { context?: BrowserContext; contrast?: 'more' | 'no-preference'; locale?: string } = {},
): Promise<{ page: Page; errors: string[] }> {
  const context = options.context ?? (await browser.newContext({ locale: options.locale ?? 'en-US' }));
  const page = await context.newPage();
  if (options.contrast) await page.emulateMedia({ contrast: options.contrast });
  const errors = collectErrors(page);
  await page.goto(site.url + query);
  await waitUntilStarted(page);
  const splash = page.locator('#tb-pn_splash');
  if (await splash.isVisible()) await splash.click();
  return { page, errors };
}

const menuTitles = (page: Page) => page.locator('[role="menubar"] > .tb-menu-top > [role="menuitem"]').allTextContents();
const look = (page: Page) => page.evaluate(() => document.documentElement.dataset.look);

// What a pupil reads and hears in one language: the menus, a tooltip, an accessible name,
// the cover's name and <html lang>.
async function languageShown(page: Page) {
  return {
    lang: await page.evaluate(() => document.documentElement.lang),
    menus: await menuTitles(page),
    stepTip: await page.locator('#tb-pb_macro_step').getAttribute('title'),
    controlUnitName: await page.locator('#tb-BitBtn2').getAttribute('aria-label'),
    groupName: await page.locator('#tb-gb_macrocode, .tb-group').first().getAttribute('aria-label'),
  };
}

// Opens the example add.ram and runs it at the fastest speed until the message says it
// has ended.
async function runToTheEnd(page: Page): Promise<void> {
  if ((await page.locator('#tb-sg_RAM tbody td:nth-child(2)').first().textContent()) === '00') {
    const chooser = page.waitForEvent('filechooser');
    await page.keyboard.press('Control+O');
    await (await chooser).setFiles(resolve(examples, 'add.ram'));
    await page.waitForFunction(() => document.querySelector('#tb-sg_RAM tbody td:nth-child(2)')?.textContent !== '00');
  }
  const speed = page.locator('#tb-sb_speed input');
  await speed.focus();
  await page.keyboard.press('End');
  await page.keyboard.press('F5');
  await page.getByRole('dialog', { name: 'Tobrin' }).waitFor({ timeout: 10_000 });
}

const kGerman = {
  lang: 'de',
  menus: ['Datei', 'Ausführen', 'Mikrocode', 'Ansicht', 'Hilfe'],
  stepTip: 'Ein Makroschritt (F8)',
  controlUnitName: 'Steuerwerk anzeigen',
  groupName: 'Makrocode',
};

describe.skipIf(!coreBuilt)('the page around the window', () => {
  it('speaks the language of ?lang=de, switches to another from the menu without a reload and remembers it', async () => {
    const { page, errors } = await openPage('?lang=de');
    const german = await languageShown(page);
    expect(german).toMatchObject(kGerman);
    // A message of the core in German: the program runs to its end.
    await runToTheEnd(page);
    const box = page.getByRole('dialog', { name: 'Tobrin' });
    expect(await box.textContent()).toContain('Tobrin hat das Ende des Programms erreicht.');
    await page.keyboard.press('Enter');
    await box.waitFor({ state: 'hidden' });

    // View → Language → Français, with the mouse.
    await page.getByRole('menuitem', { name: 'Ansicht' }).click();
    await page.getByRole('menuitem', { name: 'Sprache' }).click();
    await page.getByRole('menuitemradio', { name: 'Français' }).click();
    await page.waitForFunction(() => document.documentElement.lang === 'fr');
    const french = await languageShown(page);
    expect(french.menus[0]).toBe('Fichier');
    for (const key of ['stepTip', 'controlUnitName', 'groupName'] as const) {
      expect(french[key], key).not.toBe(german[key]);
      expect(french[key], key).toBeTruthy();
    }
    await page.keyboard.press('Control+R');
    await runToTheEnd(page);
    expect(await box.textContent()).toContain('Tobrin a atteint');
    expect(await box.textContent()).not.toContain('Tobrin has reached');
    await page.keyboard.press('Enter');

    // The choice is remembered; ?lang= still comes first.
    await page.goto(site.url);
    await waitUntilStarted(page);
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('fr');
    await page.goto(`${site.url}?lang=en`);
    await waitUntilStarted(page);
    expect(await languageShown(page)).toMatchObject({ lang: 'en', menus: ['File', 'Run', 'Micro Code', 'View', 'Help'],
      controlUnitName: 'Show Control Unit' });
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('takes the browser\'s language when nothing else is chosen', async () => {
    const { page } = await openPage('', { locale: 'de-AT' });
    expect(await languageShown(page)).toMatchObject(kGerman);
    await page.context().close();
  });

  it('switches high contrast with its key and menu entry, remembers it, and every text reads at 4.5:1', async () => {
    const { page, errors } = await openPage();
    expect(await look(page)).toBe('design');
    await page.keyboard.press('Control+Shift+H');
    expect(await look(page)).toBe('contrast');
    // The data path's picture is drawn in the look's colours.
    expect(await page.locator('.tb-picture').first().innerHTML()).not.toContain('stroke-opacity');

    // Every text of the page against the ground it is drawn on, as a pupil sees it.
    const pairs = await page.evaluate(() => {
      const colour = (value: string) => {
        const [r, g, b, a = 1] = (value.match(/[\d.]+/g) ?? []).map(Number);
        return { hex: `#${[r, g, b].map((c) => Math.round(c).toString(16).padStart(2, '0')).join('')}`, alpha: a };
      };
      const groundOf = (element: Element | null): string => {
        for (let at = element; at; at = at.parentElement) {
          const ground = colour(getComputedStyle(at).backgroundColor);
          if (ground.alpha > 0) return ground.hex;
        }
        return '#ffffff';
      };
      const found: { text: string; colour: string; ground: string }[] = [];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement!;
        if (!node.textContent?.trim() || element.closest('[hidden], dialog:not([open]), .tb-spoken, .tb-spoken-only, script, style')) continue;
        const rect = element.getBoundingClientRect();
        if (rect.width === 0 || rect.height === 0 || getComputedStyle(element).visibility === 'hidden') continue;
        found.push({ text: node.textContent.trim(), colour: colour(getComputedStyle(element).color).hex, ground: groundOf(element) });
      }
      return found;
    });
    expect(pairs.length).toBeGreaterThan(50);
    const weak = pairs.filter((pair) => contrastRatio(pair.colour, pair.ground) < 4.5);
    expect(weak).toEqual([]);
    // The look's colours are the desktop's.
    expect(await page.evaluate(() => getComputedStyle(document.querySelector('.tb-stage')!).backgroundColor)).toBe('rgb(0, 0, 0)');
    expect(kShell.highContrast.ground).toBe('#000000');
    expect(await accessibilityViolations(page)).toEqual([]);

    // Remembered; the menu entry shows it checked and switches it off.
    await page.reload();
    await waitUntilStarted(page);
    expect(await look(page)).toBe('contrast');
    await page.getByRole('menuitem', { name: 'View' }).click();
    const entry = page.getByRole('menuitemcheckbox', { name: 'High Contrast' });
    expect(await entry.getAttribute('aria-checked')).toBe('true');
    await entry.click();
    expect(await look(page)).toBe('design');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('is in high contrast by itself when the system asks for more contrast, until the pupil switches it off', async () => {
    const context = await browser.newContext();
    const { page } = await openPage('', { context, contrast: 'more' });
    expect(await look(page)).toBe('contrast');
    expect(await accessibilityViolations(page)).toEqual([]);
    // It follows the system while the pupil has not chosen.
    await page.emulateMedia({ contrast: 'no-preference' });
    await page.waitForFunction(() => document.documentElement.dataset.look === 'design');
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => document.documentElement.dataset.look === 'contrast');
    await page.keyboard.press('Control+Shift+H');
    expect(await look(page)).toBe('design');
    await page.reload();
    await waitUntilStarted(page);
    expect(await look(page)).toBe('design');
    await context.close();
  });

  it('runs the main commands from the menu bar by keyboard alone', async () => {
    const { page, errors } = await openPage();
    const focusedName = () => page.evaluate(() => document.activeElement?.textContent?.trim());
    const focusedId = () => page.evaluate(() => document.activeElement?.id);
    // From the bar, Tab goes into the window where Tab from the page would.
    await page.keyboard.press('Tab');
    const firstStop = await focusedId();
    expect(firstStop).toMatch(/^tb-/);
    await page.keyboard.press('F10');
    expect(await focusedName()).toBe('File');
    await page.keyboard.press('Tab');
    expect(await focusedId()).toBe(firstStop);
    // F10 reaches the bar; the arrows walk it.
    await page.keyboard.press('F10');
    expect(await focusedName()).toBe('File');
    await page.keyboard.press('ArrowRight');
    expect(await focusedName()).toBe('Run');
    await page.keyboard.press('ArrowDown');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('act_macro_step');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#tb-lb_PC_CT')?.textContent === '001');
    // The focus goes back where it was before F10.
    expect(await focusedId()).toBe(firstStop);
    // Escape closes an open menu and leaves the focus on its title.
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    expect(await page.locator('#menu_run').isVisible()).toBe(true);
    await page.keyboard.press('Escape');
    expect(await page.locator('#menu_run').isVisible()).toBe(false);
    expect(await focusedName()).toBe('Run');
    // Macro Step Back by its mnemonic letter in the open menu.
    await page.keyboard.press('Enter');
    await page.keyboard.press('k');
    await page.waitForFunction(() => document.querySelector('#tb-lb_PC_CT')?.textContent === '000');
    expect(await focusedId()).toBe(firstStop);
    // An entry the page does not have yet is shown, disabled, and does nothing.
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    expect(await focusedId()).toBe('act_quit');
    expect(await page.locator('#act_quit').getAttribute('aria-disabled')).toBe('true');
    await page.keyboard.press('Enter');
    expect(await focusedId()).toBe('act_quit');
    await page.keyboard.press('Escape');
    // Show Control Unit from the View menu, checked afterwards.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('act_show_control_unit');
    await page.keyboard.press('Enter');
    expect(await page.locator('#tb-CheckBox1').isChecked()).toBe(true);
    expect(await focusedId()).toBe(firstStop);
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowDown');
    expect(await page.locator('#act_show_control_unit').getAttribute('aria-checked')).toBe('true');
    expect(await accessibilityViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('shows the keyboard reference with F1 and the About text from Help', async () => {
    const { page, errors } = await openPage('?lang=de');
    await page.locator('#tb-pb_macro_step').focus();
    await page.keyboard.press('F1');
    const reference = page.getByRole('dialog', { name: 'Tobrin - Tastenkürzel' });
    await reference.waitFor();
    const rows = await reference.getByRole('row').allTextContents();
    expect(rows).toContain('F8Ein Makroschritt');
    expect(await page.evaluate(() => document.activeElement?.textContent)).toBe('Schließen');
    expect(await new AxeBuilder({ page }).include('#keyboard_reference').analyze().then((r) => r.violations.map((v) => v.id))).toEqual([]);
    await page.keyboard.press('Escape');
    await reference.waitFor({ state: 'hidden' });
    expect(await page.evaluate(() => document.activeElement?.id)).toBe('tb-pb_macro_step');

    await page.getByRole('menuitem', { name: 'Hilfe' }).click();
    await page.getByRole('menuitem', { name: 'Über Tobrin' }).click();
    const box = page.getByRole('dialog', { name: 'Tobrin' });
    await box.waitFor();
    const about = (await box.locator('.tb-message-text').textContent()) ?? '';
    expect(about.startsWith('Tobrin\n\n')).toBe(true);
    expect(about).not.toContain('Qt');
    expect(await box.getByRole('button').textContent()).toBe('OK');
    expect(await accessibilityViolations(page)).toEqual([]);
    expect(errors).toEqual([]);
    await page.context().close();
  });

  it('fills the screen with the window in presentation and leaves it again', async () => {
    const { page, errors } = await openPage();
    await page.getByRole('menuitem', { name: 'View' }).click();
    await page.getByRole('menuitem', { name: 'Presentation' }).click();
    await page.waitForFunction(() => document.fullscreenElement?.id === 'window');
    // Scaled to the screen, whole, once the page has taken the screen's size.
    const fits = () =>
      page.evaluate(() => {
        const stage = document.querySelector('.tb-stage')!.getBoundingClientRect();
        return stage.width <= window.innerWidth + 1 && stage.height <= window.innerHeight + 1 &&
          (Math.abs(stage.width - window.innerWidth) < 2 || Math.abs(stage.height - window.innerHeight) < 2);
      });
    await expect.poll(fits).toBe(true);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.fullscreenElement === null);
    // F11 from the window itself, and again to leave.
    await page.locator('#tb-pb_macro_step').focus();
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement?.id === 'window');
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null);
    expect(errors).toEqual([]);
    await page.context().close();
  });
});
