import { describe, expect, it } from 'vitest';
import { type Layout, rowNamed } from './drawing/layout';
import layoutData from './generated/layout.json';
import { type Command, type KeyPress, kToolbarCommands, shortcutFor } from './wiring';

const layout = layoutData as unknown as Layout;

// A key as the desktop writes it ("Shift+F8", "Ctrl+O") as the browser reports it.
function press(keys: string): KeyPress {
  const parts = keys.split('+');
  const key = parts[parts.length - 1];
  return {
    key: parts.includes('Shift') && key.length === 1 ? key.toUpperCase() : key.length === 1 ? key.toLowerCase() : key,
    ctrlKey: parts.includes('Ctrl'),
    metaKey: parts.includes('Meta'),
    shiftKey: parts.includes('Shift'),
    altKey: parts.includes('Alt'),
  };
}

describe('the shortcut keys', () => {
  it.each<[string, boolean, Command | null]>([
    ['F8', false, 'macroStep'],
    ['Shift+F8', false, 'macroStepBack'],
    ['F7', false, 'microStep'],
    ['F7', true, 'microStep'],
    ['Ctrl+Z', false, 'stepBack'],
    ['Meta+z', false, 'stepBack'],
    // A field one types into keeps its own undo and redo.
    ['Ctrl+Z', true, null],
    ['Ctrl+Y', true, null],
    ['Ctrl+Y', false, 'redo'],
    ['Ctrl+R', false, 'reset'],
    // Recording is started and ended from the name field as well.
    ['Ctrl+M', true, 'toggleRecording'],
    ['Ctrl+M', false, 'toggleRecording'],
    ['Ctrl+O', false, 'openProgram'],
    ['Ctrl+Shift+O', false, 'openMicroCode'],
    ['Ctrl+S', false, 'saveProgram'],
    ['Ctrl+Shift+S', false, 'saveMicroCode'],
    ['Ctrl+E', true, 'exportMinzel'],
    ['Ctrl+K', false, 'checkProgram'],
    ['Ctrl+K', true, 'checkProgram'],
    // The timeline's Ctrl+T is the browser's: no page sees it.
    ['Ctrl+T', false, null],
    ['Ctrl+Shift+R', false, null],
    ['Alt+F7', false, null],
    ['Ctrl+F5', false, null],
    ['z', false, null],
  ])('%s (in a text field: %s) runs %s', (keys, inTextField, command) => {
    expect(shortcutFor(press(keys), inTextField)).toBe(command);
  });

  it('are the keys the toolbar\'s tooltips name', () => {
    for (const [name, command] of Object.entries(kToolbarCommands)) {
      const keys = /\(([^()]+)\)$/.exec(rowNamed(layout, name).toolTip)?.[1];
      expect(keys, name).toBeDefined();
      expect(shortcutFor(press(keys!), false), `${name}: ${keys}`).toBe(command);
    }
  });
});
