import { defineConfig } from 'vitest/config';
import { drawingAssets } from './src/drawing/assets_plugin';

// Unit tests: Node only, no browser; the drawing's tests take the core's module from the
// built site when there is one, and are skipped without it.
export default defineConfig({
  // The drawing's tests read the art from ui/drawing/art/, outside this folder.
  plugins: [drawingAssets()],
  test: {
    include: ['tests/unit/**/*.test.ts', 'src/**/*.test.ts'],
    environment: 'node',
  },
});
