// The core's ES module sits beside the page in the site, built by Emscripten rather
// than by Vite, so it is imported by its address at run time. tobrin.js is its wrapper
// that gives plain values; tobrin-core.js beside it is what the wrapper loads.
import type { TobrinSession } from '../../api/tobrin.js';

export type { TobrinSession };
export type { MachineView, StepResult, TobrinMessage } from '../../api/tobrin.js';

export const coreModuleFile = 'tobrin.js';

interface CoreModule {
  createTobrin(): Promise<TobrinSession>;
}

export function coreModuleUrl(page: string = document.baseURI): string {
  return new URL(coreModuleFile, page).href;
}

export async function loadCore(): Promise<TobrinSession> {
  const module = (await import(/* @vite-ignore */ coreModuleUrl())) as CoreModule;
  return module.createTobrin();
}
