// Copy Link and the links it makes: the program, and the micro code set when it is not
// the standard one, in the link's fragment (share.ts); a page opened from such a link
// loads exactly that work, as loads the pupil can undo, so the own work is not lost. A
// link that was cut short or changed loads nothing and says so.
import type { Controller } from './controller';
import type { TobrinSession } from './core';
import { familyCss } from './drawing/fonts';
import type { Told } from './message_box';
import { decodeShareFragment, isShareFragment, shareLink, ShareLinkError, type SharedWork } from './share';
import { pageText } from './texts';

export const SHARED_NAME = 'shared';

/** The work a link carries: the program as its file, and a micro code set that is not the standard one. */
export function sharedWorkOf(session: TobrinSession): SharedWork {
  const files = session.workFiles();
  if (!files.program || !files.mpc || !files.nam) {
    throw new Error(files.messages.map((message) => message.text).join('\n'));
  }
  const work: SharedWork = {
    program: { name: `${SHARED_NAME}.${session.state().minzelMode ? 'mit' : 'ram'}`, bytes: files.program },
  };
  if (!session.microCodeIsStandard()) work.microCode = { name: SHARED_NAME, mpc: files.mpc, nam: files.nam };
  return work;
}

export function linkRefusal(error: ShareLinkError): Told {
  if (error.kind === 'newer') {
    return {
      kind: 'message',
      text: pageText('Page', 'This link was made by a later version of Tobrin and cannot be opened here. Your own work is as it was.'),
    };
  }
  return {
    kind: 'message',
    text: pageText('Page', 'This link is not complete or was changed, so nothing was loaded from it. Your own work is as it was.'),
  };
}

/**
 * Loads the work of a link's fragment: the program first (a program of the other mode
 * brings that mode's standard set), then the link's micro code set, or the standard
 * one when the link has none and the machine runs another. Nothing changes before the
 * whole link has been read. Gives what is to be told; false when the fragment is no link.
 */
export async function openSharedFragment(fragment: string, session: TobrinSession, controller: Controller): Promise<{ link: boolean; refused: Told | null }> {
  if (!isShareFragment(fragment)) return { link: false, refused: null };
  let work: SharedWork;
  try {
    work = await decodeShareFragment(fragment);
  } catch (error) {
    if (error instanceof ShareLinkError) return { link: true, refused: linkRefusal(error) };
    throw error;
  }
  controller.open([work.program]);
  const micro = work.microCode;
  if (micro) {
    controller.open([
      { name: `${micro.name}.mpc`, bytes: micro.mpc },
      { name: `${micro.name}.nam`, bytes: micro.nam },
    ]);
  } else if (!session.microCodeIsStandard()) {
    controller.load(() => session.openStandardMicroCode());
  }
  return { link: true, refused: null };
}

const kCss = String.raw`
.tb-link { box-sizing: border-box; width: min(40rem, 92vw); padding: 0; border: 1px solid #7a7a7a;
  border-radius: 3px; background: #efefef; color: #000; box-shadow: 0 4px 16px rgb(0 0 0 / 35%); font-size: 15px; }
.tb-link::backdrop { background: rgb(0 0 0 / 15%); }
.tb-link h2 { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal; background: #2b3442; color: #fff; }
.tb-link form { display: grid; gap: 8px; margin: 14px 16px 12px; }
.tb-link input { font: inherit; padding: 2px 4px; border: 1px solid #7a7a7a; background: #fff; color: #000; }
.tb-link .tb-link-buttons { display: flex; justify-content: flex-end; }
.tb-link button { min-width: 6rem; padding: 3px 12px; font: inherit; color: #000;
  border: 1px solid #ababab; border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-link button:focus-visible, .tb-link input:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
.tb-page-bar { display: flex; justify-content: flex-end; padding: 2px 4px; }
.tb-page-bar button { padding: 2px 10px; font: 14px Arial, sans-serif; color: #000;
  border: 1px solid #ababab; border-radius: 2px; background: linear-gradient(#fefefe, #ededed); }
.tb-page-bar button:focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

function addCss(doc: Document): void {
  if (doc.getElementById('tb-link-css')) return;
  const style = doc.createElement('style');
  style.id = 'tb-link-css';
  style.textContent = kCss;
  doc.head.append(style);
}

/** Where the link is shown to be copied by hand, when the browser does not let the page copy it. */
export class LinkDialog {
  private readonly dialog: HTMLDialogElement;
  private readonly field: HTMLInputElement;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement) {
    addCss(host.ownerDocument);
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'tb-link';
    this.dialog.style.fontFamily = familyCss('Arial');
    const heading = document.createElement('h2');
    heading.id = 'tb-link-title';
    heading.textContent = pageText('Page', 'Copy Link');
    this.dialog.setAttribute('aria-labelledby', heading.id);
    const form = document.createElement('form');
    form.method = 'dialog';
    const label = document.createElement('label');
    label.htmlFor = 'tb-link-field';
    label.textContent = pageText('Page', 'Copy this link to share the program:');
    this.field = document.createElement('input');
    this.field.id = 'tb-link-field';
    this.field.type = 'text';
    this.field.readOnly = true;
    const buttons = document.createElement('div');
    buttons.className = 'tb-link-buttons';
    const ok = document.createElement('button');
    ok.type = 'submit';
    ok.textContent = 'OK';
    buttons.append(ok);
    form.append(label, this.field, buttons);
    this.dialog.append(heading, form);
    this.dialog.addEventListener('close', () => {
      this.returnFocus?.focus();
      this.returnFocus = null;
    });
    host.append(this.dialog);
  }

  get element(): HTMLDialogElement {
    return this.dialog;
  }

  isOpen(): boolean {
    return this.dialog.open;
  }

  show(link: string): void {
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    this.field.value = link;
    this.dialog.showModal();
    this.field.focus();
    this.field.select();
  }
}

export interface CopyLinkParts {
  session: TobrinSession;
  pageUrl: () => string;
  /** The browser's clipboard; it may refuse. */
  writeText: (text: string) => Promise<void>;
  showLink: (link: string) => void;
  tell: (told: readonly Told[]) => void;
}

/** Copy Link: the link on the clipboard, or shown to be copied by hand. Resolves with the link. */
export async function copyLink(parts: CopyLinkParts): Promise<string | null> {
  let link: string;
  try {
    link = await shareLink(parts.pageUrl(), sharedWorkOf(parts.session));
  } catch (error) {
    parts.tell([{ kind: 'error_report', text: error instanceof Error ? error.message : String(error) }]);
    return null;
  }
  try {
    await parts.writeText(link);
  } catch {
    parts.showLink(link);
  }
  return link;
}

/** The Copy Link button in a bar of the page above the window (outside the drawn window). */
export function placeCopyLinkButton(before: HTMLElement, onClick: () => void): HTMLButtonElement {
  addCss(before.ownerDocument);
  const bar = document.createElement('div');
  bar.className = 'tb-page-bar';
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'tb-copy-link';
  button.textContent = pageText('Page', 'Copy Link');
  button.addEventListener('click', onClick);
  bar.append(button);
  before.before(bar);
  return button;
}
