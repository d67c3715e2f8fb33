// Where the desktop's save dialogs ask for a file's name, the page asks in a dialog of
// its own (a page cannot show the system's): the command's name as the title, the kind
// of file as the desktop's dialog names it, the name field with the focus, Save and
// Cancel. Escape cancels. The name typed last is offered again, as the desktop's dialogs
// open as they were left.
import { familyCss } from './drawing/fonts';
import { pageText } from './texts';

export interface NameQuestion {
  /** The command's own name, e.g. "Save RAM as Tobrin File". */
  title: string;
  /** The kind of file as the desktop's dialog offers it, e.g. "RAM file (*.ram)". */
  kind: string;
  /** The name offered in the field. */
  offered: string;
  /** The file name for what was typed, or null when it names nothing (Save then does nothing). */
  fileName: (typed: string) => string | null;
}

const kCss = String.raw`
.tb-name { box-sizing: border-box; min-width: 22rem; max-width: min(36rem, 90vw); padding: 0;
  border: 1px solid #7a7a7a; border-radius: 3px; background: #efefef; color: #000;
  box-shadow: 0 4px 16px rgb(0 0 0 / 35%); font-size: 15px; }
.tb-name::backdrop { background: rgb(0 0 0 / 15%); }
.tb-name h2 { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal; background: #2b3442; color: #fff; }
.tb-name form { display: grid; gap: 8px; margin: 14px 16px 12px; }
.tb-name input { font: inherit; padding: 2px 4px; border: 1px solid #7a7a7a; background: #fff; color: #000; }
.tb-name .tb-name-kind { margin: 0; color: #333; }
.tb-name .tb-name-buttons { display: flex; justify-content: flex-end; gap: 8px; margin-top: 4px; }
.tb-name button { min-width: 6rem; padding: 3px 12px; font: inherit; color: #000;
  border: 1px solid #ababab; border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-name button:focus-visible, .tb-name input:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

let dialogs = 0;

export class NameDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly heading: HTMLElement;
  private readonly kind: HTMLElement;
  private readonly field: HTMLInputElement;
  private question: NameQuestion | null = null;
  private answer: ((name: string | null) => void) | null = null;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement) {
    if (!document.getElementById('tb-name-css')) {
      const style = document.createElement('style');
      style.id = 'tb-name-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    const id = `tb-name-${++dialogs}`;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'tb-name';
    this.dialog.style.fontFamily = familyCss('Arial');
    this.heading = document.createElement('h2');
    this.heading.id = `${id}-title`;
    this.dialog.setAttribute('aria-labelledby', this.heading.id);
    const form = document.createElement('form');
    form.method = 'dialog';
    const label = document.createElement('label');
    label.htmlFor = `${id}-field`;
    label.textContent = pageText('Page', 'File name:');
    this.field = document.createElement('input');
    this.field.id = `${id}-field`;
    this.field.type = 'text';
    this.field.autocomplete = 'off';
    this.field.spellcheck = false;
    this.kind = document.createElement('p');
    this.kind.className = 'tb-name-kind';
    this.kind.id = `${id}-kind`;
    this.field.setAttribute('aria-describedby', this.kind.id);
    const buttons = document.createElement('div');
    buttons.className = 'tb-name-buttons';
    const save = document.createElement('button');
    save.type = 'submit';
    save.value = 'save';
    save.textContent = pageText('Page', 'Save');
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = pageText('Page', 'Cancel');
    cancel.addEventListener('click', () => this.dialog.close());
    buttons.append(save, cancel);
    form.append(label, this.field, this.kind, buttons);
    this.dialog.append(this.heading, form);
    form.addEventListener('submit', (event) => {
      const name = this.question?.fileName(this.field.value) ?? null;
      if (name === null) {
        // A name that names nothing: the dialog stays, as the desktop's does.
        event.preventDefault();
        this.field.focus();
        return;
      }
      this.finish(name);
    });
    this.dialog.addEventListener('close', () => this.finish(null));
    host.append(this.dialog);
  }

  get element(): HTMLDialogElement {
    return this.dialog;
  }

  isOpen(): boolean {
    return this.dialog.open;
  }

  /** The file name chosen, or null when cancelled. */
  ask(question: NameQuestion): Promise<string | null> {
    if (this.dialog.open) return Promise.resolve(null);
    this.question = question;
    this.heading.textContent = question.title;
    this.kind.textContent = question.kind;
    this.field.value = question.offered;
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    return new Promise((resolve) => {
      this.answer = resolve;
      this.dialog.showModal();
      this.field.focus();
      this.field.select();
    });
  }

  private finish(name: string | null): void {
    const answer = this.answer;
    if (!answer) return;
    this.answer = null;
    this.question = null;
    if (this.dialog.open) this.dialog.close();
    this.returnFocus?.focus();
    this.returnFocus = null;
    answer(name);
  }
}
