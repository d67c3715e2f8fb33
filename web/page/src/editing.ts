// The commands by which the user edits the program and the instruction set by hand, with
// the dialogs they ask through: a press on a program row marks it and opens the line
// editor on its cell; the popup menu inserts or deletes a cell or toggles a breakpoint;
// the options dialog switches the mode. What they change goes through the controller,
// each change one step back in time.
import type { Controller } from './controller';
import type { WindowDrawing } from './drawing/draw_window';
import { OptionsDialog } from './options_dialog';
import { ProgramMenu, type ProgramMenuItem } from './program_menu';
import { RamLineDialog } from './ram_line_dialog';

const kRamSize = 1000;

export class Editing {
  readonly lineEditor: RamLineDialog;
  readonly options: OptionsDialog;
  readonly menu: ProgramMenu;
  // The row the line editor or the popup menu acts on.
  private selectedCell = -1;

  constructor(
    private readonly drawing: WindowDrawing,
    private readonly controller: Controller,
    host: HTMLElement = document.body,
  ) {
    this.lineEditor = new RamLineDialog(host);
    this.options = new OptionsDialog(host);
    this.menu = new ProgramMenu(host, (item) => this.chosen(item));
  }

  isOpen(): boolean {
    return this.lineEditor.isOpen() || this.options.isOpen() || this.menu.isOpen();
  }

  // The row is marked, and shown marked while the editor is open; the write is a step
  // of its own, made when the editor closes.
  async editCell(address: number): Promise<void> {
    if (address < 0 || address >= kRamSize || this.lineEditor.isOpen()) return;
    this.selectedCell = address;
    this.controller.markInstruction(address);
    const view = this.controller.machine();
    const box = this.drawing.control('sg_RAM').getBoundingClientRect();
    const typed = await this.lineEditor.ask(address, view.ramHi[address], view.ramLo[address], view.opNames, box, this.drawing.scale());
    this.controller.writeCell(address, typed);
  }

  // Another button on a row marks it and opens the popup menu there; on the heading it
  // does nothing.
  openMenu(address: number, x: number, y: number): void {
    if (address < 0 || address >= kRamSize) return;
    this.selectedCell = address;
    this.controller.markInstruction(address);
    this.menu.open(x, y);
  }

  insertCell(address = this.selectedCell): void {
    this.controller.insertCell(address);
  }

  deleteCell(address = this.selectedCell): void {
    this.controller.deleteCell(address);
  }

  async chooseMode(): Promise<void> {
    if (this.options.isOpen()) return;
    const minzelNow = this.controller.machine().minzelMode;
    const minzel = await this.options.ask(minzelNow);
    if (minzel === null || minzel === minzelNow) return;
    this.controller.chooseMode(minzel);
  }

  private chosen(item: ProgramMenuItem): void {
    if (item === 'mi_insert') this.insertCell();
    else if (item === 'mi_delete') this.deleteCell();
    else this.controller.toggleBreakpoint(this.selectedCell);
  }
}
