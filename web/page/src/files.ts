// Files without a file system: what the pupil picks or drops becomes {name, bytes}
// groups for the core to open, and what the core saves becomes downloads named as the
// desktop names its files.

export interface NamedBytes {
  name: string;
  bytes: Uint8Array;
}

export type FileKind = 'ram' | 'minzelInstructions' | 'minzelProgram' | 'microCode' | 'unknown';

/** Larger than any file the program reads in full; a bigger one is not read into memory. */
export const MAX_OPEN_BYTES = 16 * 1024 * 1024;

/** What the picker offers: every kind the desktop opens. */
export const OPEN_ACCEPT = '.ram,.mit,.mma,.mpc,.nam';

function endsWithIgnoringCase(name: string, end: string): boolean {
  return name.length >= end.length && name.slice(-end.length).toLowerCase() === end;
}

/** The kind by the name, as the desktop tells it: programs by a lower-case extension, micro code in any case. */
export function fileKindOf(name: string): FileKind {
  if (endsWithIgnoringCase(name, '.mpc') || endsWithIgnoringCase(name, '.nam')) return 'microCode';
  const dot = name.lastIndexOf('.');
  if (dot < 0) return 'unknown';
  switch (name.slice(dot)) {
    case '.ram': return 'ram';
    case '.mit': return 'minzelInstructions';
    case '.mma': return 'minzelProgram';
    default: return 'unknown';
  }
}

/**
 * The base of a micro code pair as the desktop finds it: a names file stands for its
 * micro code file, and the base is the part before the first ".mpc" (empty without one).
 */
export function microCodeBase(name: string): string {
  const mpc = name.endsWith('.nam') ? `${name.slice(0, -4)}.mpc` : name;
  const at = mpc.indexOf('.mpc');
  return at < 0 ? '' : mpc.slice(0, at);
}

/**
 * The given files as the groups to open one after another, each with the file to open
 * first: a micro code file with its names file, every other file alone. Programs come
 * before micro code, since a program of the other mode loads that mode's standard set,
 * which would replace a set opened before it.
 */
export function openingGroups(files: NamedBytes[]): NamedBytes[][] {
  const programs: NamedBytes[][] = [];
  const sets = new Map<string, { mpc?: NamedBytes; nam: NamedBytes[]; other: NamedBytes[] }>();
  for (const file of files) {
    if (fileKindOf(file.name) !== 'microCode') {
      programs.push([file]);
      continue;
    }
    const base = microCodeBase(file.name);
    const set = sets.get(base) ?? { nam: [], other: [] };
    sets.set(base, set);
    if (endsWithIgnoringCase(file.name, '.mpc') && !set.mpc) set.mpc = file;
    else if (file.name === `${base}.nam`) set.nam.push(file);
    else set.other.push(file);
  }
  const groups = [...programs];
  for (const set of sets.values()) {
    if (set.mpc) groups.push([set.mpc, ...set.nam.slice(0, 1)]);
    else if (set.nam.length > 0) groups.push([set.nam[0]]);
    for (const other of set.other) groups.push([other]);
  }
  return groups;
}

export interface ReadFiles {
  files: NamedBytes[];
  /** Names of files too large to read. */
  tooLarge: string[];
}

/** Reads picked or dropped files, in their order. */
export async function readFiles(list: Iterable<File> | ArrayLike<File>): Promise<ReadFiles> {
  const result: ReadFiles = { files: [], tooLarge: [] };
  for (const file of Array.from(list)) {
    if (file.size > MAX_OPEN_BYTES) {
      result.tooLarge.push(file.name);
      continue;
    }
    result.files.push({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
  }
  return result;
}

/** The files of a drop (folders and dragged text give none). */
export function droppedFiles(event: DragEvent): Promise<ReadFiles> {
  return readFiles(event.dataTransfer?.files ?? []);
}

/** Opens the browser's file picker; resolves with nothing when the pupil cancels. */
export function pickFiles(doc: Document = document): Promise<ReadFiles> {
  return new Promise((resolve) => {
    const input = doc.createElement('input');
    input.type = 'file';
    input.multiple = true;
    input.accept = OPEN_ACCEPT;
    input.addEventListener('change', () => resolve(readFiles(input.files ?? [])), { once: true });
    input.addEventListener('cancel', () => resolve({ files: [], tooLarge: [] }), { once: true });
    input.click();
  });
}

export type ProgramFormat = 'ram' | 'mit' | 'mma';

// The last part of a path, as a save dialog takes a typed name; null when it names nothing.
function typedFileName(typed: string): string | null {
  const name = typed.split(/[/\\]/).pop()!.trim();
  return name === '' || name === '.' || name === '..' ? null : name;
}

// As the save dialogs add their default suffix: only to a name without one.
function withDefaultSuffix(name: string, suffix: string): string {
  const dot = name.lastIndexOf('.');
  return dot < 0 || dot === name.length - 1 ? `${name.replace(/\.$/, '')}.${suffix}` : name;
}

/**
 * The file name for what the pupil typed, as the desktop's save dialogs make it: only
 * the last part of a path, and the format's extension added when the name has none.
 * Null for a name that names nothing.
 */
export function programFileName(typed: string, format: ProgramFormat): string | null {
  const name = typedFileName(typed);
  return name === null ? null : withDefaultSuffix(name, format);
}

/**
 * The base for the core's saveMicroCode from what the pupil typed: ".mpc" added when
 * the name has no extension, then the part before the first ".mpc". Null when that is
 * empty, where the desktop would write files named only ".mpc" and ".nam".
 */
export function microCodeSaveBase(typed: string): string | null {
  const name = typedFileName(typed);
  if (name === null) return null;
  const withSuffix = withDefaultSuffix(name, 'mpc');
  const at = withSuffix.indexOf('.mpc');
  return at <= 0 ? null : withSuffix.slice(0, at);
}

export interface DownloadHooks {
  createObjectURL(blob: Blob): string;
  revokeObjectURL(url: string): void;
}

/** Offers each file as a download under its own name. */
export function download(files: NamedBytes[], doc: Document = document, urls: DownloadHooks = URL): void {
  for (const file of files) {
    const url = urls.createObjectURL(new Blob([new Uint8Array(file.bytes)], { type: 'application/octet-stream' }));
    const anchor = doc.createElement('a');
    anchor.href = url;
    anchor.download = file.name;
    anchor.rel = 'noopener';
    anchor.style.display = 'none';
    doc.body.append(anchor);
    anchor.click();
    anchor.remove();
    // The browser has taken the file once the click's task is over.
    setTimeout(() => urls.revokeObjectURL(url), 0);
  }
}
