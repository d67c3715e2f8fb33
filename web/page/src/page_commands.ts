// The page's file commands for the menu bar, which is made apart from them: each
// act_* of the menu calls its function here once the page has started (null before).
export interface PageFileCommands {
  /** act_save_ram */
  saveProgram(): Promise<void>;
  /** act_export_minzel */
  exportMinzel(): Promise<void>;
  /** act_open_micro_code */
  openMicroCode(): Promise<void>;
  /** act_save_micro_code */
  saveMicroCode(): Promise<void>;
  /** act_copy_link: resolves with the link made, null when none could be. */
  copyLink(): Promise<string | null>;
}

let provided: PageFileCommands | null = null;

export function providePageFileCommands(commands: PageFileCommands): void {
  provided = commands;
}

export function pageFileCommands(): PageFileCommands | null {
  return provided;
}
