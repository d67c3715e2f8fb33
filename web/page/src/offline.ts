import { serviceWorkerFile } from './site-files';

// After one visit the page opens without a network (the worker keeps every file of the
// site). A browser without workers, or a page not served over a secure origin, simply
// goes without.
export function keepForOffline(): void {
  if (import.meta.env.DEV || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register(serviceWorkerFile).catch((error: unknown) => {
    console.warn('The page will not work offline:', error);
  });
}
