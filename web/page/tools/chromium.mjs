// Driving Debian's Chromium with Playwright, shared by the browser tests and bench/.
// Playwright's own browser download cannot work on these machines.

export function launchOptions() {
  return {
    executablePath: process.env.TOBRIN_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox refuses to start as root, as CI runs.
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  };
}

// Resolves once the page has started, or fails with how it ended.
export async function waitUntilStarted(page) {
  await page.waitForFunction(() => document.documentElement.dataset.state !== undefined, null, { timeout: 30_000 });
  const state = await page.evaluate(() => document.documentElement.dataset.state);
  if (state !== 'ready') throw new Error(`the page did not start: ${state}`);
}

// Resolves once a service worker controls the page, so that a reload is answered by it.
export async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    const controlled = (async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
      }
    })();
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error('no service worker took the page')), 15_000));
    await Promise.race([controlled, late]);
  });
}
