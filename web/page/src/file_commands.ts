// The window's file commands for a page without a file system: what the desktop writes
// to a chosen path becomes a download under the name the pupil gives in the page's own
// name dialog, and what it reads from a chosen path comes from the browser's picker or a
// drop. The session writes and refuses as the desktop does; this only asks and hands over.
import type { TobrinMessage, TobrinSession } from './core';
import type { Controller } from './controller';
import {
  download as offerDownloads,
  microCodeSaveBase,
  type NamedBytes,
  openingGroups,
  programFileName,
  type ReadFiles,
  readFiles,
} from './files';
import type { Told } from './message_box';
import type { NameQuestion } from './name_dialog';
import { pageText } from './texts';

export interface FileCommandParts {
  session: TobrinSession;
  controller: Controller;
  tell: (told: readonly Told[]) => void;
  askName: (question: NameQuestion) => Promise<string | null>;
  download?: (files: NamedBytes[]) => void;
  /** The browser's file picker for the kinds in accept. */
  pick?: (accept: string) => Promise<ReadFiles>;
}

// What the micro code picker offers: the desktop's dialog shows .mpc, and its .nam lies
// beside it, which a page can only read when it is picked too.
export const MICRO_CODE_ACCEPT = '.mpc,.nam';

const told = (messages: readonly TobrinMessage[]): Told[] => messages.map((m) => ({ kind: m.kind, text: m.text }));

// The picker as an element of the page while it is open (a browser offers no picker
// for an input that is nowhere).
export function pickFromBrowser(accept: string): Promise<ReadFiles> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.multiple = true;
    input.accept = accept;
    input.hidden = true;
    input.tabIndex = -1;
    input.setAttribute('aria-hidden', 'true');
    document.body.append(input);
    const done = (read: Promise<ReadFiles>) => {
      input.remove();
      resolve(read);
    };
    input.addEventListener('change', () => done(readFiles(input.files ?? [])), { once: true });
    input.addEventListener('cancel', () => done(Promise.resolve({ files: [], tooLarge: [] })), { once: true });
    input.click();
  });
}

export class FileCommands {
  private readonly parts: FileCommandParts;
  private readonly download: (files: NamedBytes[]) => void;
  private readonly pick: (accept: string) => Promise<ReadFiles>;
  // The names typed last, offered again as the desktop's dialogs keep theirs.
  private readonly lastNames = new Map<string, string>();

  constructor(parts: FileCommandParts) {
    this.parts = parts;
    this.download = parts.download ?? ((files) => offerDownloads(files));
    this.pick = parts.pick ?? pickFromBrowser;
  }

  /** Save RAM as Tobrin File: a .ram, or in Minzel mode its instructions as .mit. */
  async saveProgram(): Promise<void> {
    this.parts.controller.pause();
    const minzel = this.parts.session.state().minzelMode;
    const format = minzel ? 'mit' : 'ram';
    const name = await this.askName(format, {
      title: pageText('Layout', 'Save RAM as Tobrin File'),
      kind: minzel
        ? pageText('Tfrm_gmain', 'Minzel Instructions in Tobrin Format (*.mit)')
        : pageText('Tfrm_gmain', 'RAM file (*.ram)'),
      fileName: (typed) => programFileName(typed, format),
    });
    if (name === null) return;
    this.offer(this.parts.session.saveProgram(), [name]);
  }

  /** Export RAM as Minzel File: refused outside Minzel mode and for what a .mma cannot hold, before a name is asked. */
  async exportMinzel(): Promise<void> {
    this.parts.controller.pause();
    const saved = this.parts.session.saveMinzelProgram();
    if (saved.messages.length > 0) {
      this.parts.tell(told(saved.messages));
      return;
    }
    const name = await this.askName('mma', {
      title: pageText('Layout', 'Export RAM as Minzel File'),
      kind: pageText('Tfrm_gmain', 'Minzel Machine Program (*.mma)'),
      fileName: (typed) => programFileName(typed, 'mma'),
    });
    if (name === null) return;
    this.offer(saved, [name]);
  }

  /** Save Micro Program: NAME.mpc and NAME.nam; the standard sets' names are refused. */
  async saveMicroCode(): Promise<void> {
    this.parts.controller.pause();
    const name = await this.askName('mpc', {
      title: pageText('Layout', 'Save Micro Program'),
      kind: pageText('Tfrm_gmain', 'Micro Code Files (*.mpc)'),
      fileName: (typed) => {
        const base = microCodeSaveBase(typed);
        return base === null ? null : `${base}.mpc`;
      },
    });
    if (name === null) return;
    const saved = this.parts.session.saveMicroCode(name);
    this.offer(saved, saved.files.map((file) => file.name));
  }

  /** Open Micro Program Memory: the picker for a .mpc with its .nam. */
  async openMicroCode(): Promise<void> {
    this.parts.controller.pause();
    this.openFiles(await this.pick(MICRO_CODE_ACCEPT));
  }

  /** Files picked or dropped: each group opened in turn, as the desktop opens files one by one. */
  openFiles(read: ReadFiles): void {
    const tooLarge = read.tooLarge.map((name): Told => ({ kind: 'message', text: pageText('Page', '%1 is too large to open.', name) }));
    if (tooLarge.length > 0) this.parts.tell(tooLarge);
    for (const group of openingGroups(read.files)) this.parts.controller.open(group);
  }

  private async askName(format: string, question: Omit<NameQuestion, 'offered'>): Promise<string | null> {
    const name = await this.parts.askName({ ...question, offered: this.lastNames.get(format) ?? '' });
    if (name !== null) this.lastNames.set(format, name);
    return name;
  }

  // The session's files under the chosen names, or what it says instead.
  private offer(saved: { files: NamedBytes[]; messages: readonly TobrinMessage[] }, names: string[]): void {
    if (saved.messages.length > 0) this.parts.tell(told(saved.messages));
    if (saved.files.length === 0) return;
    this.download(saved.files.map((file, i) => ({ name: names[i] ?? file.name, bytes: file.bytes })));
  }
}
