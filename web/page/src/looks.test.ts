import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { inlineArt } from './drawing/art';
import { contrastRatio, highContrastSvg, kHighContrast } from './looks';

const art = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../../ui/drawing/art');

describe('the high-contrast look', () => {
  it('draws the data path without its texture and in none of the design\'s replaced colours', () => {
    const design = readFileSync(resolve(art, 'datapath.svg'), 'utf-8');
    const contrast = highContrastSvg(design);
    expect(design).toMatch(/stroke-opacity/);
    expect(contrast).not.toMatch(new RegExp(kHighContrast.svgTexture));
    for (const [from] of kHighContrast.svgReplacements) {
      if (!design.includes(from)) continue;
      // What a replacement wrote may hold an earlier one's target, never its source.
      expect(contrast.includes(from) && !kHighContrast.svgReplacements.some(([, to]) => to.includes(from)), from).toBe(false);
    }
    expect(contrast).toContain('stroke="#ffffff" stroke-width="2"');
  });

  it('recolours a drawing placed with its ids prefixed', () => {
    const placed = inlineArt('datapath.svg', 'pi_datapath');
    expect(placed).toContain('fill="url(#pi_datapath-metal)"');
    const contrast = highContrastSvg(placed, 'pi_datapath');
    expect(contrast).not.toContain('url(#pi_datapath-metal)');
    expect(contrast).not.toMatch(/stroke-opacity/);
  });

  it('has every text and ground pair of the desktop\'s look at 4.5:1 or more', () => {
    expect(kHighContrast.pairs.length).toBeGreaterThan(10);
    for (const pair of kHighContrast.pairs)
      expect(contrastRatio(pair.text, pair.ground), `${pair.use}: ${pair.text} on ${pair.ground}`).toBeGreaterThanOrEqual(4.5);
  });

  it('measures contrast as the guidelines do', () => {
    expect(contrastRatio('#000000', '#ffffff')).toBeCloseTo(21, 5);
    expect(contrastRatio('#767676', '#ffffff')).toBeCloseTo(4.54, 2);
    expect(contrastRatio('#777777', '#ffffff')).toBeCloseTo(4.48, 2);
  });
});
