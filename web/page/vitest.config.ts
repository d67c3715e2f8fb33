import { defineConfig } from 'vitest/config';

// Unit tests: Node only, no browser, no built site.
export default defineConfig({
  define: { __CORE_BUILT__: 'false' },
  test: {
    include: ['tests/unit/**/*.test.ts', 'src/**/*.test.ts'],
    environment: 'node',
  },
});
