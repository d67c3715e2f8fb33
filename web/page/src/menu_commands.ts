// What each entry of the menu bar does in the page, by the desktop's action name. An
// entry that mirrors a drawn control clicks that control, as on the desktop, and is
// offered only while the control is shown and enabled; null: the page does not have the
// command yet (or, for the zoom, leaves it to the browser), and the entry shows
// disabled.
import type { Command } from './wiring';

export interface MenuHost {
  run(command: Command): void;
  // The drawn control, clicked when it is shown and enabled.
  click(control: string): void;
  controlOffered(control: string): boolean;
  controlUnitShown(): boolean;
  highContrast(): boolean;
  setHighContrast(on: boolean): void;
  narrationShown(): boolean;
  setNarration(on: boolean): void;
  presentation(): void;
  keyboardReference(): void;
  about(): void;
}

export type MenuHandler =
  // Clicks the control the entry mirrors.
  | { mirrors: string }
  | { run: (host: MenuHost, checked: boolean) => void; checked?: (host: MenuHost) => boolean };

const mirrors = (control: string): MenuHandler => ({ mirrors: control });
const command = (name: Command): MenuHandler => ({ run: (host) => host.run(name) });

export const kMenuCommands: Readonly<Record<string, MenuHandler | null>> = {
  act_new_ram: mirrors('pb_New'),
  act_open_ram: mirrors('bb_LoadRAM'),
  act_save_ram: mirrors('pb_saveram'),
  act_export_minzel: mirrors('pb_saveram_mzl'),
  act_check_program: command('checkProgram'),
  act_options: mirrors('bb_Options'),
  // A page cannot close the browser's tab it did not open.
  act_quit: null,

  act_macro_step: mirrors('pb_macro_step'),
  act_run: mirrors('pb_macro_run'),
  act_pause: mirrors('pb_macro_pause'),
  act_reset: mirrors('pb_macro_reset'),
  act_step_back: command('stepBack'),
  act_macro_step_back: command('macroStepBack'),
  act_redo: command('redo'),
  act_toggle_breakpoint: command('toggleBreakpoint'),

  act_open_micro_code: mirrors('bb_LOAD_MPM'),
  act_save_micro_code: mirrors('bb_SAVE_MPM'),
  act_micro_step: mirrors('pb_microstep'),
  act_record: mirrors('bb_Makro'),

  act_show_control_unit: mirrors('BitBtn2'),
  act_timeline: command('timeline'),
  // Waits for the narration's words in the core's module.
  act_narration: null,
  // Wait for a line of their own below the window, as the narration's.
  act_counts: null,
  // The browser zooms the page.
  act_zoom_in: null,
  act_zoom_out: null,
  act_actual_size: null,
  act_presentation: { run: (host) => host.presentation() },
  act_high_contrast: { run: (host, checked) => host.setHighContrast(checked), checked: (host) => host.highContrast() },

  act_keyboard_reference: { run: (host) => host.keyboardReference() },
  // Waits for a panel of its own; the module gives the table (instructionSet()).
  act_instruction_set: null,
  act_about: { run: (host) => host.about() },
};

// Whether an entry is checked now, for the checkable ones.
export function menuChecked(name: string, host: MenuHost): boolean {
  if (name === 'act_show_control_unit') return host.controlUnitShown();
  const handler = kMenuCommands[name];
  return handler && 'run' in handler && handler.checked ? handler.checked(host) : false;
}

export function menuOffered(name: string, host: MenuHost): boolean {
  const handler = kMenuCommands[name];
  if (!handler) return false;
  return 'mirrors' in handler ? host.controlOffered(handler.mirrors) : true;
}

// Runs an entry; a checkable one is handed the state it is switched to.
export function runMenuCommand(name: string, host: MenuHost, checkable: boolean): void {
  const handler = kMenuCommands[name];
  if (!handler || !menuOffered(name, host)) return;
  if ('mirrors' in handler) {
    host.click(handler.mirrors);
    return;
  }
  handler.run(host, checkable ? !menuChecked(name, host) : false);
}
