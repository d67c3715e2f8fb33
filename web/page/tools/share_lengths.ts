// Prints the share link's fragment length for each shipped example, alone and with an
// own micro code set beside it (run: npx vite-node tools/share_lengths.ts).
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { encodeShareFragment } from '../src/share';

const data = join(__dirname, '..', '..', '..', 'data');
const file = (path: string) => new Uint8Array(readFileSync(join(data, path)));
const ownSet = { name: 'mine', mpc: file('standard.mpc'), nam: file('standard.nam') };

console.log('example                  file bytes  fragment  with an own set');
for (const name of readdirSync(join(data, 'examples')).filter((n) => !n.endsWith('.md')).sort()) {
  const program = { name, bytes: file(join('examples', name)) };
  const alone = await encodeShareFragment({ program });
  const withSet = await encodeShareFragment({ program, microCode: ownSet });
  console.log(`${name.padEnd(24)} ${String(program.bytes.length).padStart(10)}  ${String(alone.length).padStart(8)}  ${String(withSet.length).padStart(15)}`);
}
