import type { LaunchOptions, Page } from 'playwright-core';

export function launchOptions(): LaunchOptions;
export function waitUntilStarted(page: Page): Promise<void>;
export function waitForServiceWorker(page: Page): Promise<void>;
