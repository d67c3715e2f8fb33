import { describe, expect, it } from 'vitest';
import { keyboardReference } from './help_dialogs';
import { kMenuCommands, menuOffered, runMenuCommand, type MenuHost } from './menu_commands';
import { ariaKeys } from './menu_bar';
import { kShell } from './shell_data';

const items = kShell.menus.flatMap((menu) => menu.items);

function recordingHost(offeredControls: Set<string>): { host: MenuHost; done: string[] } {
  const done: string[] = [];
  const host: MenuHost = {
    run: (command) => done.push(`run ${command}`),
    click: (control) => done.push(`click ${control}`),
    controlOffered: (control) => offeredControls.has(control),
    controlUnitShown: () => false,
    highContrast: () => true,
    setHighContrast: (on) => done.push(`contrast ${on}`),
    narrationShown: () => false,
    setNarration: (on) => done.push(`narration ${on}`),
    presentation: () => done.push('presentation'),
    keyboardReference: () => done.push('reference'),
    about: () => done.push('about'),
  };
  return { host, done };
}

describe('the menu bar\'s commands', () => {
  it('are one table with every entry of the desktop\'s command table, and nothing else', () => {
    expect(Object.keys(kMenuCommands).sort()).toEqual(items.map((item) => item.name).sort());
  });

  it('click the control an entry mirrors, the one the desktop names', () => {
    for (const item of items) {
      const handler = kMenuCommands[item.name];
      if (handler && 'mirrors' in handler) expect(handler.mirrors, item.name).toBe(item.button);
    }
  });

  it('offer a mirroring entry only while its control is offered, and run nothing otherwise', () => {
    const { host, done } = recordingHost(new Set(['pb_macro_step']));
    expect(menuOffered('act_macro_step', host)).toBe(true);
    expect(menuOffered('act_micro_step', host)).toBe(false);
    runMenuCommand('act_micro_step', host, false);
    runMenuCommand('act_macro_step', host, false);
    runMenuCommand('act_save_ram', host, false);
    expect(done).toEqual(['click pb_macro_step']);
  });

  it('hand a checkable entry the state it switches to', () => {
    const { host, done } = recordingHost(new Set());
    runMenuCommand('act_high_contrast', host, true);
    runMenuCommand('act_step_back', host, false);
    expect(done).toEqual(['contrast false', 'run stepBack']);
  });

  it.each([
    ['Ctrl+Shift+O', 'Control+Shift+O'],
    ['F8', 'F8'],
    ['Ctrl++', 'Control+Plus'],
    ['Ctrl+-', 'Control+-'],
  ])('write %s for assistive software as %s', (keys, expected) => {
    expect(ariaKeys(keys)).toBe(expected);
  });
});

describe('the keyboard reference', () => {
  it('lists every command with keys once, under its menu in the table\'s order', () => {
    const sections = keyboardReference(kShell.menus);
    const listed = sections.flatMap((section) => section.keysAndCommands.map(([, command]) => command));
    const withKeys = items.filter((item) => item.keys).map((item) => item.text.replaceAll('&', ''));
    expect(listed).toEqual(withKeys);
    expect(sections.map((section) => section.menu)).toEqual(['File', 'Run', 'Micro Code', 'View', 'Help']);
    const zoomIn = sections.flatMap((section) => section.keysAndCommands).find(([, command]) => command === 'Zoom In');
    expect(zoomIn?.[0]).toBe('Ctrl++ (also Ctrl+=)');
  });
});
