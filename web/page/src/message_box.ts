// The window's message boxes as one modal <dialog>: the program's name as its title,
// the message as plain text, and OK, which has the focus; Escape closes it as OK does,
// and the focus goes back to where it was. Messages told while one shows wait their
// turn, as the desktop's boxes come one after another.
import { familyCss } from './drawing/fonts';

export type MessageLook = 'notice' | 'reminder' | 'message' | 'check_error' | 'error_report';

export interface Told {
  kind: MessageLook;
  text: string;
}

const kCss = String.raw`
.tb-message { box-sizing: border-box; min-width: 18rem; max-width: min(36rem, 90vw); padding: 0;
  border: 1px solid #7a7a7a; border-radius: 3px; background: #efefef; color: #000;
  box-shadow: 0 4px 16px rgb(0 0 0 / 35%); }
.tb-message::backdrop { background: rgb(0 0 0 / 15%); }
.tb-message-title { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal;
  background: #2b3442; color: #fff; }
.tb-message-text { margin: 14px 16px; font-size: 15px; line-height: 1.35;
  white-space: pre-wrap; overflow-wrap: anywhere; }
.tb-message[data-kind="check_error"] .tb-message-text,
.tb-message[data-kind="error_report"] .tb-message-text { border-left: 4px solid #c00000; padding-left: 10px; }
.tb-message form { display: flex; justify-content: flex-end; margin: 0 16px 12px; }
.tb-message button { min-width: 6rem; padding: 3px 12px; font: inherit; font-size: 15px; color: #000;
  border: 1px solid #ababab; border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-message button:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

export class MessageBox {
  private readonly dialog: HTMLDialogElement;
  private readonly text: HTMLElement;
  private readonly ok: HTMLButtonElement;
  private readonly waiting: Told[] = [];
  private returnFocus: HTMLElement | null = null;
  private closed: (() => void) | null = null;
  private idle: Promise<void> = Promise.resolve();

  constructor(host: HTMLElement, title = 'Tobrin') {
    if (!document.getElementById('tb-message-css')) {
      const style = document.createElement('style');
      style.id = 'tb-message-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'tb-message';
    this.dialog.style.fontFamily = familyCss('Arial');
    const heading = document.createElement('h2');
    heading.className = 'tb-message-title';
    heading.id = 'tb-message-title';
    heading.textContent = title;
    this.text = document.createElement('p');
    this.text.className = 'tb-message-text';
    this.text.id = 'tb-message-text';
    this.dialog.setAttribute('aria-labelledby', heading.id);
    this.dialog.setAttribute('aria-describedby', this.text.id);
    const form = document.createElement('form');
    form.method = 'dialog';
    this.ok = document.createElement('button');
    this.ok.type = 'submit';
    this.ok.textContent = 'OK';
    this.ok.autofocus = true;
    form.append(this.ok);
    this.dialog.append(heading, this.text, form);
    this.dialog.addEventListener('close', () => this.onClose());
    host.append(this.dialog);
  }

  get element(): HTMLDialogElement {
    return this.dialog;
  }

  // The button's word in the language in use.
  setButtonText(text: string): void {
    this.ok.textContent = text;
  }

  isOpen(): boolean {
    return this.dialog.open;
  }

  // Shows each message in turn; resolves when the last of them is closed.
  tell(messages: readonly Told[]): Promise<void> {
    if (messages.length === 0) return this.idle;
    this.waiting.push(...messages);
    if (!this.dialog.open) this.idle = new Promise<void>((resolve) => {
      this.closed = resolve;
      this.showNext();
    });
    return this.idle;
  }

  private showNext(): void {
    const next = this.waiting.shift()!;
    if (!this.dialog.open) {
      const active = document.activeElement;
      this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    }
    this.dialog.dataset.kind = next.kind;
    this.text.textContent = next.text;
    this.dialog.showModal();
    this.ok.focus();
  }

  private onClose(): void {
    if (this.waiting.length > 0) {
      this.showNext();
      return;
    }
    this.returnFocus?.focus();
    this.returnFocus = null;
    const done = this.closed;
    this.closed = null;
    done?.();
  }
}
