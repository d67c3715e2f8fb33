// The core's ES module sits beside the page in the site, built by Emscripten rather
// than by Vite, so it is imported by its address at run time. Its createTobrin gives a
// session of plain values; tobrin-core.wasm beside it is what the module loads.
import type { TobrinSession } from '../../api/tobrin-core';

export type { TobrinSession };
export type { LoadResult, MachineView, SaveResult, StepResult, TobrinMessage } from '../../api/tobrin-core';

export const coreModuleFile = 'tobrin-core.js';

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
