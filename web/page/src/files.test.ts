// @vitest-environment jsdom
import { File as NodeFile } from 'node:buffer';
import { describe, expect, it } from 'vitest';
import {
  download, fileKindOf, microCodeSaveBase, NamedBytes, openingGroups, pickFiles, programFileName, readFiles,
  MAX_OPEN_BYTES,
} from './files';

const named = (name: string): NamedBytes => ({ name, bytes: new TextEncoder().encode(name) });
const names = (groups: NamedBytes[][]) => groups.map((g) => g.map((f) => f.name));

describe('opening', () => {
  it.each<[string, ReturnType<typeof fileKindOf>]>([
    ['add.ram', 'ram'], ['a.b.mit', 'minzelInstructions'], ['x.mma', 'minzelProgram'],
    ['set.mpc', 'microCode'], ['SET.MPC', 'microCode'], ['set.Nam', 'microCode'],
    ['ADD.RAM', 'unknown'], ['notes.txt', 'unknown'], ['ram', 'unknown'], ['ram.', 'unknown'],
  ])('tells %s as the desktop does: %s', (name, kind) => {
    expect(fileKindOf(name)).toBe(kind);
  });

  it.each<[string, string[], string[][]]>([
    ['a set dropped with its names, names first', ['mine.nam', 'mine.mpc'], [['mine.mpc', 'mine.nam']]],
    ['a program and a set: the program first, so the set is not replaced by a mode change',
      ['mine.mpc', 'add.mit', 'mine.nam'], [['add.mit'], ['mine.mpc', 'mine.nam']]],
    ['two sets, each with its own names', ['a.mpc', 'b.nam', 'b.mpc', 'a.nam'], [['a.mpc', 'a.nam'], ['b.mpc', 'b.nam']]],
    ['a set without its names (the core says what is missing)', ['lone.mpc'], [['lone.mpc']]],
    ['names without their set', ['lone.nam'], [['lone.nam']]],
    ['names that belong to no set dropped', ['a.mpc', 'b.nam'], [['a.mpc'], ['b.nam']]],
    ['names matched by exact name only', ['a.mpc', 'a.NAM'], [['a.mpc'], ['a.NAM']]],
    ['a base up to the first ".mpc"', ['x.mpc.v2.mpc', 'x.nam'], [['x.mpc.v2.mpc', 'x.nam']]],
    ['files of no kind kept, for the core to refuse with its message', ['add.ram', 'notes.txt'], [['add.ram'], ['notes.txt']]],
  ])('groups %s', (_what, given, expected) => {
    expect(names(openingGroups(given.map(named)))).toEqual(expected);
  });

  it('reads files in their order and leaves out those too large to read', async () => {
    // Node's File: jsdom's has no arrayBuffer(), which every browser the page runs in has.
    const big = new NodeFile([new Uint8Array(1)], 'huge.ram');
    Object.defineProperty(big, 'size', { value: MAX_OPEN_BYTES + 1 });
    const given = [new NodeFile(['1020\r\n'], 'add.ram'), big, new NodeFile([Uint8Array.of(0, 255)], 'b.mpc')];
    const read = await readFiles(given as unknown as File[]);
    expect(read.tooLarge).toEqual(['huge.ram']);
    expect(read.files.map((f) => [f.name, f.bytes instanceof Uint8Array, Array.from(f.bytes)])).toEqual([
      ['add.ram', true, [0x31, 0x30, 0x32, 0x30, 13, 10]],
      ['b.mpc', true, [0, 255]],
    ]);
  });

  it('picks with a file input that offers every kind and several files, and gives nothing on cancel', async () => {
    let input: HTMLInputElement | undefined;
    const doc = document;
    const created = doc.createElement.bind(doc);
    doc.createElement = ((tag: string) => {
      const element = created(tag);
      if (tag === 'input') {
        input = element as HTMLInputElement;
        input.click = () => input!.dispatchEvent(new Event('cancel'));
      }
      return element;
    }) as typeof doc.createElement;
    try {
      expect(await pickFiles(doc)).toEqual({ files: [], tooLarge: [] });
    } finally {
      doc.createElement = created as typeof doc.createElement;
    }
    expect(input?.type).toBe('file');
    expect(input?.multiple).toBe(true);
    expect(input?.accept.split(',').sort()).toEqual(['.mit', '.mma', '.mpc', '.nam', '.ram']);
  });
});

describe('saving', () => {
  it.each<[string, 'ram' | 'mit' | 'mma', string | null]>([
    ['prog', 'ram', 'prog.ram'],
    ['prog', 'mit', 'prog.mit'],
    ['prog.', 'mma', 'prog.mma'],
    ['prog.txt', 'ram', 'prog.txt'], // a name with an extension is kept, as the dialog keeps it
    ['  Übung 3  ', 'ram', 'Übung 3.ram'],
    ['../../etc/passwd', 'ram', 'passwd.ram'],
    ['C:\\work\\add', 'mit', 'add.mit'],
    ['', 'ram', null],
    ['dir/', 'ram', null],
    ['..', 'ram', null],
  ])('names a program typed as %j in format %s %j', (typed, format, expected) => {
    expect(programFileName(typed, format)).toBe(expected);
  });

  it.each<[string, string | null]>([
    ['mine', 'mine'],
    ['mine.mpc', 'mine'],
    ['mine.mpc.old', 'mine'],
    ['folder/mine', 'mine'],
    ['mine.nam', null], // the desktop would find no ".mpc" and write ".mpc" and ".nam"
    ['.mpc', null],
    ['', null],
  ])('takes the micro code base from %j: %j', (typed, expected) => {
    expect(microCodeSaveBase(typed)).toBe(expected);
  });

  it('offers each file as a download under its own name with its exact bytes', async () => {
    const blobs = new Map<string, Blob>();
    const revoked: string[] = [];
    const clicked: { name: string; href: string }[] = [];
    const hooks = {
      createObjectURL: (blob: Blob) => {
        const url = `blob:test/${blobs.size}`;
        blobs.set(url, blob);
        return url;
      },
      revokeObjectURL: (url: string) => revoked.push(url),
    };
    document.addEventListener('click', (event) => {
      const a = event.target as HTMLAnchorElement;
      clicked.push({ name: a.download, href: a.getAttribute('href')! });
      event.preventDefault(); // jsdom would try to navigate
    });
    download([{ name: 'mine.mpc', bytes: Uint8Array.of(56, 13, 10) }, { name: 'mine.nam', bytes: Uint8Array.of(0xc3, 0x84) }], document, hooks);

    expect(clicked).toEqual([{ name: 'mine.mpc', href: 'blob:test/0' }, { name: 'mine.nam', href: 'blob:test/1' }]);
    const reader = new FileReader();
    const content = new Promise<ArrayBuffer>((resolve) => { reader.onload = () => resolve(reader.result as ArrayBuffer); });
    reader.readAsArrayBuffer(blobs.get('blob:test/1')!);
    expect(new Uint8Array(await content)).toEqual(Uint8Array.of(0xc3, 0x84));
    expect(document.querySelectorAll('a').length).toBe(0);
    await new Promise((resolve) => setTimeout(resolve, 5));
    expect(revoked.sort()).toEqual(['blob:test/0', 'blob:test/1']);
  });
});
