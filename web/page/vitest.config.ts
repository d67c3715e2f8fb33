import { defineConfig } from 'vitest/config';
import { drawingAssets } from './src/drawing/assets_plugin';

// Unit tests: Node only, no browser, no built site.
export default defineConfig({
  // The drawing's tests read the art from ui/drawing/art/, outside this folder.
  plugins: [drawingAssets()],
  test: {
    include: ['tests/unit/**/*.test.ts', 'src/**/*.test.ts'],
    environment: 'node',
  },
});
