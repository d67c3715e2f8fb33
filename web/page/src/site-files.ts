// Names of the site's own files that the page and the build both know.
export const serviceWorkerFile = 'sw.js';
