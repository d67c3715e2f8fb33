// The exercises shipped with the program, put into the site's exercises/ folder at
// build time with a small index (exercises/index.json) of each exercise file and the
// files in the folder of its name, which it may name (programs, micro code).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import type { Plugin } from 'vite';

export interface ExerciseEntry {
  name: string;
  files: string[];
}

function filesBelow(folder: string): string[] {
  const found: string[] = [];
  for (const name of readdirSync(folder).sort()) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) found.push(...filesBelow(path));
    else found.push(path);
  }
  return found;
}

// Paths relative to the exercises' folder, with forward slashes as the site's addresses.
export function exerciseIndex(folder: string): { index: ExerciseEntry[]; files: string[] } {
  const files = filesBelow(folder).map((path) => relative(folder, path).split(sep).join('/'));
  const index = files
    .filter((path) => !path.includes('/') && path.endsWith('.toml'))
    .map((name) => {
      const stem = name.slice(0, -'.toml'.length);
      return { name, files: files.filter((path) => path.startsWith(`${stem}/`)) };
    });
  return { index, files };
}

export function exercisesPlugin(folder: string): Plugin {
  return {
    name: 'tobrin-exercises',
    apply: 'build',
    generateBundle() {
      const { index, files } = exerciseIndex(folder);
      for (const path of files) {
        this.emitFile({ type: 'asset', fileName: `exercises/${path}`, source: readFileSync(join(folder, path)) });
      }
      this.emitFile({ type: 'asset', fileName: 'exercises/index.json', source: `${JSON.stringify(index, null, 1)}\n` });
    },
  };
}
