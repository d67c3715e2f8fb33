import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import {
  accessibilityViolations,
  collectErrors,
  coreBuilt,
  launchChromium,
  launchWithProfile,
  serveSite,
  type Site,
  waitForServiceWorker,
  waitUntilStarted,
} from './harness';

let browser: Browser;

beforeAll(async () => {
  browser = await launchChromium();
});
afterAll(() => browser?.close());

describe('the page on a first visit', () => {
  let site: Site;
  beforeAll(async () => {
    site = await serveSite();
  });
  afterAll(() => site?.close());

  it('starts without an error, in English, under its name', async () => {
    const page = await browser.newPage();
    const errors = collectErrors(page);
    await page.goto(site.url);
    await waitUntilStarted(page);
    expect(errors).toEqual([]);
    expect(await page.getAttribute('html', 'lang')).toBe('en');
    expect(await page.title()).toBe('Tobrin');
    expect(await page.getAttribute('html', 'data-core')).toBe(coreBuilt ? 'ready' : 'absent');
    await page.close();
  });

  it('asks nothing of any host but its own', async () => {
    const context = await browser.newContext();
    const requested: string[] = [];
    context.on('request', (request) => requested.push(request.url()));
    const page = await context.newPage();
    await page.goto(site.url);
    await waitUntilStarted(page);
    await waitForServiceWorker(page);
    await page.waitForLoadState('networkidle');
    const origin = new URL(site.url).origin;
    expect(requested.filter((url) => new URL(url).origin !== origin)).toEqual([]);
    expect(requested).toContain(new URL('manifest.webmanifest', site.url).href);
    await context.close();
  });

  it('has no accessibility violations in its default view', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(site.url);
    await waitUntilStarted(page);
    expect(await accessibilityViolations(page)).toEqual([]);
    await context.close();
  });

  it('can be installed to a home screen', async () => {
    const profile = await launchWithProfile();
    try {
      const page = await profile.context.newPage();
      await page.goto(site.url);
      await waitUntilStarted(page);
      await waitForServiceWorker(page);
      const devtools = await profile.context.newCDPSession(page);
      const manifest = await devtools.send('Page.getAppManifest');
      expect(manifest.errors).toEqual([]);
      const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
      expect(installabilityErrors).toEqual([]);
    } finally {
      await profile.close();
    }
  });
});

describe('the page after one visit', () => {
  // A school's host may put the site anywhere; nothing may assume the root.
  const base = '/class/7b/tobrin/';

  it('opens and works again with the network gone', async () => {
    const site = await serveSite({ base });
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = collectErrors(page);
    await page.goto(site.url);
    await waitUntilStarted(page);
    await waitForServiceWorker(page);

    await context.setOffline(true);
    await site.close();
    await page.reload();
    await waitUntilStarted(page);

    expect(page.url()).toBe(site.url);
    expect(await page.title()).toBe('Tobrin');
    expect(errors).toEqual([]);
    // The reload was not answered by a network that is still there.
    const fetched = await page.evaluate(() => fetch('not-kept.txt').then(() => 'answered', () => 'failed'));
    expect(fetched).toBe('failed');
    await context.close();
  });

  it.skipIf(!coreBuilt)('runs the core offline', async () => {
    const site = await serveSite({ base });
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(site.url);
    await waitUntilStarted(page);
    await waitForServiceWorker(page);

    await context.setOffline(true);
    await site.close();
    await page.reload();
    await waitUntilStarted(page);

    expect(await page.getAttribute('html', 'data-core')).toBe('ready');
    // As text: Vitest would rewrite an import() written here into one of its own.
    const ramCells = await page.evaluate(`(async () => {
      const core = await import(new URL('tobrin.js', document.baseURI).href);
      const session = await core.createTobrin();
      return session.state().ramHi.length;
    })()`);
    expect(ramCells).toBe(1000);
    await context.close();
  });
});
