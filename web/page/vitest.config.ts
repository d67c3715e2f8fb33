import { defineConfig } from 'vitest/config';

// Unit tests: Node only, no browser, no built site.
export default defineConfig({
  test: {
    include: ['tests/unit/**/*.test.ts', 'src/**/*.test.ts'],
    environment: 'node',
  },
});
