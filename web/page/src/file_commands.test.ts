import { describe, expect, it } from 'vitest';
import type { Controller } from './controller';
import type { SaveResult, TobrinMessage, TobrinSession } from './core';
import { FileCommands } from './file_commands';
import type { NamedBytes, ReadFiles } from './files';
import type { Told } from './message_box';
import type { NameQuestion } from './name_dialog';

const bytes = (text: string) => new TextEncoder().encode(text);
const refusal = (text: string): TobrinMessage => ({ kind: 'message', id: text, context: 'Message', args: [], nested: [], text });

// A session that saves what the desktop would, as far as these commands see it.
function fixture(options: { minzel?: boolean; answers?: (string | null)[]; minzelRefusal?: string } = {}) {
  const calls: string[] = [];
  const downloads: NamedBytes[][] = [];
  const told: Told[] = [];
  const questions: NameQuestion[] = [];
  const opened: string[][] = [];
  const answers = [...(options.answers ?? [])];
  const session = {
    state: () => ({ minzelMode: options.minzel ?? false }),
    saveProgram: (): SaveResult => (calls.push('saveProgram'), { files: [{ name: '', bytes: bytes('program') }], messages: [] }),
    saveMinzelProgram: (): SaveResult => {
      calls.push('saveMinzelProgram');
      return options.minzelRefusal
        ? { files: [], messages: [refusal(options.minzelRefusal)] }
        : { files: [{ name: '', bytes: bytes('mma') }], messages: [] };
    },
    saveMicroCode: (name: string): SaveResult => {
      calls.push(`saveMicroCode ${name}`);
      const base = name.slice(0, name.indexOf('.mpc'));
      if (base.toLowerCase() === 'standard') return { files: [], messages: [refusal('protected')] };
      return { files: [{ name: `${base}.mpc`, bytes: bytes('mpc') }, { name: `${base}.nam`, bytes: bytes('nam') }], messages: [] };
    },
  } as unknown as TobrinSession;
  const controller = {
    pause: () => calls.push('pause'),
    open: (files: NamedBytes[]) => opened.push(files.map((f) => f.name)),
  } as unknown as Controller;
  const commands = new FileCommands({
    session,
    controller,
    tell: (messages) => told.push(...messages),
    askName: (question) => {
      questions.push(question);
      // As the dialog answers: the file name for what was typed.
      const typed = answers.shift() ?? null;
      return Promise.resolve(typed === null ? null : question.fileName(typed));
    },
    download: (files) => downloads.push(files),
    pick: (accept): Promise<ReadFiles> => {
      calls.push(`pick ${accept}`);
      return Promise.resolve({ files: [{ name: 'mine.nam', bytes: bytes('n') }, { name: 'mine.mpc', bytes: bytes('m') }], tooLarge: ['huge.ram'] });
    },
  });
  return { commands, calls, downloads, told, questions, opened };
}

const names = (downloads: NamedBytes[][]) => downloads.map((files) => files.map((f) => f.name));

describe('the file commands of the page', () => {
  it.each<[string, boolean, string, string[]]>([
    // typed, Minzel mode, what the dialog names, the download
    ['adder', false, 'RAM file (*.ram)', ['adder.ram']],
    ['adder.txt', false, 'RAM file (*.ram)', ['adder.txt']],
    ['folder/adder', true, 'Minzel Instructions in Tobrin Format (*.mit)', ['adder.mit']],
  ])('Save RAM pauses, asks the name (%s, Minzel %s) and downloads the program under it', async (typed, minzel, kind, wanted) => {
    const f = fixture({ minzel, answers: [typed] });
    await f.commands.saveProgram();
    expect(f.calls).toEqual(['pause', 'saveProgram']);
    expect(f.questions[0].kind).toBe(kind);
    expect(f.questions[0].fileName(typed)).toBe(wanted[0]);
    expect(names(f.downloads)).toEqual([wanted]);
    expect(f.downloads[0][0].bytes).toEqual(bytes('program'));
  });

  it('writes nothing when the name dialog is cancelled, and offers the name typed last again', async () => {
    const f = fixture({ answers: [null, 'first.ram', null] });
    await f.commands.saveProgram();
    expect(f.calls).toEqual(['pause']);
    await f.commands.saveProgram();
    await f.commands.saveProgram();
    expect(f.questions.map((q) => q.offered)).toEqual(['', '', 'first.ram']);
    expect(names(f.downloads)).toEqual([['first.ram']]);
  });

  it('refuses an export before asking a name, as the desktop does', async () => {
    const f = fixture({ minzelRefusal: 'only in Minzel mode', answers: ['never'] });
    await f.commands.exportMinzel();
    expect(f.questions).toEqual([]);
    expect(f.told).toEqual([{ kind: 'message', text: 'only in Minzel mode' }]);
    expect(f.downloads).toEqual([]);

    const g = fixture({ minzel: true, answers: ['countdown'] });
    await g.commands.exportMinzel();
    expect(g.questions[0].fileName('countdown')).toBe('countdown.mma');
    expect(names(g.downloads)).toEqual([['countdown.mma']]);
  });

  it.each<[string, string | null]>([
    ['mine', 'mine.mpc'],
    ['mine.mpc', 'mine.mpc'],
    ['mine.mpc.bak', 'mine.mpc'],
    ['.mpc', null],
    ['  ', null],
  ])('Save Micro Program takes "%s" as %s', (typed, wanted) => {
    const f = fixture();
    void f.commands.saveMicroCode();
    expect(f.questions[0].fileName(typed)).toBe(wanted);
  });

  it('saves micro code as a pair of downloads, and tells the refusal of a standard set\'s name', async () => {
    const f = fixture({ answers: ['mine', 'Standard'] });
    await f.commands.saveMicroCode();
    expect(names(f.downloads)).toEqual([['mine.mpc', 'mine.nam']]);
    await f.commands.saveMicroCode();
    expect(f.calls).toContain('saveMicroCode Standard.mpc');
    expect(f.downloads).toHaveLength(1);
    expect(f.told).toEqual([{ kind: 'message', text: 'protected' }]);
  });

  it('opens picked micro code as one group, and says which files were too large', async () => {
    const f = fixture();
    await f.commands.openMicroCode();
    expect(f.calls).toEqual(['pause', 'pick .mpc,.nam']);
    expect(f.opened).toEqual([['mine.mpc', 'mine.nam']]);
    expect(f.told).toEqual([{ kind: 'message', text: 'huge.ram is too large to open.' }]);
  });
});
