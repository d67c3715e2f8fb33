import { describe, expect, it } from 'vitest';
import { type Box, placeBeside } from './ram_line_dialog';

// The program view as the page draws it at scale 1, and the editor's size with its title.
const program: Box = { left: 73, top: 216, width: 234, height: 203 };
const screen = (width: number, height: number): Box => ({ left: 0, top: 0, width, height });

describe('the line editor stands beside the program view', () => {
  it.each<[string, Box, Box, { left: number; top: number }]>([
    ['to its right, tops level', screen(1600, 900), program, { left: 73 + 234 + 8, top: 216 }],
    ['to its right, slid up to stay on the page', screen(1600, 900), { ...program, top: 700 }, { left: 315, top: 900 - 346 }],
    ['to its left when the right has no room', screen(1600, 900), { ...program, left: 1300 }, { left: 1300 - 8 - 414, top: 216 }],
    ['below when neither side has room', screen(700, 900), { ...program, left: 150 }, { left: 150, top: 216 + 203 + 8 }],
    ['above when only that has room', screen(700, 900), { left: 150, top: 500, width: 234, height: 300 }, { left: 150, top: 500 - 8 - 346 }],
    ['over as little as fits where nothing has room', screen(500, 400), { left: 40, top: 20, width: 400, height: 360 }, { left: 500 - 414, top: 20 }],
  ])('%s', (_, free, beside, at) => {
    expect(placeBeside(free, beside, 414, 346)).toEqual(at);
  });
});
