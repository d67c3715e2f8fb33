// Files dropped anywhere on the page open as the picker's do. While files are dragged
// over the page a mark covers it and says what a drop does; a drag of text or of
// anything else is left to the browser.
import { droppedFiles, type ReadFiles } from './files';
import { pageText } from './texts';

const kCss = String.raw`
.tb-drop { position: fixed; inset: 0; z-index: 10; display: none; align-items: center; justify-content: center;
  pointer-events: none; background: rgb(43 52 66 / 25%); outline: 4px dashed #2b3442; outline-offset: -12px; }
.tb-drop[data-shown] { display: flex; }
.tb-drop p { margin: 0; padding: 10px 18px; max-width: 80vw; font: 16px Arial, sans-serif; color: #fff;
  background: #2b3442; border-radius: 3px; }
`;

function carriesFiles(event: DragEvent): boolean {
  return [...(event.dataTransfer?.types ?? [])].includes('Files');
}

export interface DropTarget {
  readonly mark: HTMLElement;
  dispose(): void;
}

/** open gets what was dropped; blocked: a modal dialog is open, where a drop does nothing. */
export function acceptDrops(doc: Document, open: (read: ReadFiles) => void, blocked: () => boolean): DropTarget {
  if (!doc.getElementById('tb-drop-css')) {
    const style = doc.createElement('style');
    style.id = 'tb-drop-css';
    style.textContent = kCss;
    doc.head.append(style);
  }
  const mark = doc.createElement('div');
  mark.className = 'tb-drop';
  mark.setAttribute('aria-hidden', 'true');
  const words = doc.createElement('p');
  words.textContent = pageText('Page', 'Drop programs (.ram, .mit, .mma) or micro code (.mpc with its .nam) to open them');
  mark.append(words);
  doc.body.append(mark);

  // Enter and leave come for every element crossed; the mark goes when they even out.
  let depth = 0;
  const show = (shown: boolean) => {
    if (shown) mark.dataset.shown = '';
    else delete mark.dataset.shown;
  };
  const onEnter = (event: DragEvent) => {
    if (!carriesFiles(event) || blocked()) return;
    event.preventDefault();
    ++depth;
    show(true);
  };
  const onOver = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    // Without this the browser opens a dropped file in place of the page.
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = blocked() ? 'none' : 'copy';
  };
  const onLeave = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    depth = Math.max(0, depth - 1);
    if (depth === 0) show(false);
  };
  const onDrop = (event: DragEvent) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    depth = 0;
    show(false);
    if (blocked()) return;
    void droppedFiles(event).then(open);
  };
  const listeners: [string, (event: DragEvent) => void][] = [
    ['dragenter', onEnter],
    ['dragover', onOver],
    ['dragleave', onLeave],
    ['drop', onDrop],
  ];
  for (const [type, listener] of listeners) doc.addEventListener(type, listener as EventListener);
  return {
    mark,
    dispose: () => {
      for (const [type, listener] of listeners) doc.removeEventListener(type, listener as EventListener);
      mark.remove();
    },
  };
}
