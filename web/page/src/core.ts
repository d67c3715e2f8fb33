// The core's ES module sits beside the page in the site, built by Emscripten rather
// than by Vite, so it is imported by its address at run time.
export const coreModuleFile = 'tobrin-core.js';

// Only what the start needs; the module's own declarations describe the rest.
export interface CoreModule {
  createTobrin(): Promise<unknown>;
}

export function coreModuleUrl(page: string = document.baseURI): string {
  return new URL(coreModuleFile, page).href;
}

export async function loadCore(): Promise<unknown> {
  const module = (await import(/* @vite-ignore */ coreModuleUrl())) as CoreModule;
  return module.createTobrin();
}
