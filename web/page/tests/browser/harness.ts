// What every browser test needs: the built site on a free port of this machine, and
// Debian's Chromium driven by Playwright.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import AxeBuilder from '@axe-core/playwright';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { launchOptions } from '../../tools/chromium.mjs';
import { startServer } from '../../tools/serve.mjs';

export { waitForServiceWorker, waitUntilStarted } from '../../tools/chromium.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));

export const siteDir = resolve(process.env.TOBRIN_SITE_DIR ?? resolve(here, '../../../../build-web/site'));
export const coreBuilt = existsSync(resolve(siteDir, 'tobrin-core.js'));

export interface Site {
  url: string;
  close(): Promise<void>;
}

export async function serveSite(options: { base?: string } = {}): Promise<Site> {
  if (!existsSync(resolve(siteDir, 'index.html'))) {
    throw new Error(`no site in ${siteDir}: bash scripts/web.sh build`);
  }
  return startServer({ site: siteDir, base: options.base ?? '/' });
}

export function launchChromium(): Promise<Browser> {
  return chromium.launch(launchOptions());
}

// A browser with a profile of its own, as a pupil's is: only such a one offers to
// install a page (a private window never does). The profile goes with close().
export async function launchWithProfile(): Promise<{ context: BrowserContext; close(): Promise<void> }> {
  const profile = mkdtempSync(join(tmpdir(), 'tobrin-profile-'));
  const context = await chromium.launchPersistentContext(profile, launchOptions());
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Every message the page logs as an error, and every exception it does not catch.
export function collectErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  return errors;
}

// Each violation as one line: the rule and the elements it found.
export async function accessibilityViolations(page: Page): Promise<string[]> {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations.map(
    (violation) => `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`,
  );
}
