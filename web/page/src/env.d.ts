/// <reference types="vite/client" />

// Whether the core's module was in the site when the page was built (vite.config.ts).
declare const __CORE_BUILT__: boolean;
