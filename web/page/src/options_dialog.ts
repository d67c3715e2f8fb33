// The options dialog, as the desktop's: the choice between Tobrin mode and Minzel mode
// and the warning that a change empties the RAM. ask() shows it with the mode in use
// selected and resolves with the mode chosen by OK or Enter (true: Minzel mode), null
// after Cancel or Escape. It keeps nothing between showings.
import { familyCss } from './drawing/fonts';
import { pageText, withoutAccessKey } from './texts';

const kCss = String.raw`
.tb-options { box-sizing: content-box; width: 610px; padding: 0; border: 1px solid #7a7a7a;
  border-radius: 3px; background: #efefef; color: #000; box-shadow: 0 4px 16px rgb(0 0 0 / 35%); }
.tb-options::backdrop { background: rgb(0 0 0 / 15%); }
.tb-options-title { margin: 0; padding: 4px 10px; font-size: 15px; font-weight: normal;
  background: #2b3442; color: #fff; }
.tb-options form { position: relative; width: 610px; height: 237px; margin: 0; font-size: 13px; }
.tb-options form > * { position: absolute; box-sizing: border-box; margin: 0; }
.tb-options fieldset { left: 32px; top: 24px; width: 456px; height: 81px; padding: 4px 10px;
  border: 1px solid #a0a0a0; }
.tb-options legend { padding: 0 3px; }
.tb-options fieldset label { display: flex; align-items: center; gap: 4px; margin: 4px 0; white-space: nowrap; }
.tb-options fieldset input { margin: 0 2px; }
.tb-options-attention { left: 48px; white-space: nowrap; }
.tb-options button { top: 184px; min-width: 75px; height: 30px; padding: 0 8px; font: inherit;
  font-size: 13px; color: #000; border: 1px solid #ababab; border-radius: 2px;
  background: linear-gradient(#fefefe, #ededed); }
.tb-options button.tb-default { border-color: #0000ff; }
.tb-options :focus-visible { outline: 2px solid #0000ff; outline-offset: 1px; }
`;

const tr = (source: string) => pageText('Tfrm_options', source);

export class OptionsDialog {
  readonly element: HTMLDialogElement;
  private readonly items: [HTMLInputElement, HTMLInputElement];
  private chosen: boolean | null = null;
  private settle: ((minzel: boolean | null) => void) | null = null;
  private returnFocus: HTMLElement | null = null;

  constructor(host: HTMLElement) {
    if (!document.getElementById('tb-options-css')) {
      const style = document.createElement('style');
      style.id = 'tb-options-css';
      style.textContent = kCss;
      document.head.append(style);
    }
    const dialog = document.createElement('dialog');
    dialog.className = 'tb-options';
    dialog.id = 'tb-frm_options';
    dialog.style.fontFamily = familyCss('Arial');
    const title = document.createElement('h2');
    title.className = 'tb-options-title';
    title.id = 'tb-options-title';
    title.textContent = tr('Tobrin Options');
    dialog.setAttribute('aria-labelledby', title.id);

    const form = document.createElement('form');
    form.method = 'dialog';
    const group = document.createElement('fieldset');
    group.id = 'tb-options-rg_inst_set';
    group.dataset.name = 'rg_inst_set';
    const legend = document.createElement('legend');
    legend.textContent = tr('Instruction Sets Used');
    group.append(legend);
    const item = (index: number, caption: string) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'tb-options-mode';
      radio.id = `tb-options-rg_inst_set_${index}`;
      radio.dataset.name = `rg_inst_set_${index}`;
      radio.value = String(index);
      label.append(radio, tr(caption));
      group.append(label);
      return radio;
    };
    this.items = [item(0, 'Tobrin Mode'), item(1, 'Minzel Mode (Minimal Instruction Set + Other Restrictions)')];

    // The two lines are one sentence, broken where the dialog breaks it.
    const attention = (name: string, text: string, top: number) => {
      const line = document.createElement('p');
      line.className = 'tb-options-attention';
      line.id = `tb-options-${name}`;
      line.dataset.name = name;
      line.style.top = `${top}px`;
      line.textContent = tr(text);
      return line;
    };
    const first = attention('lb_attention1', 'Attention: Changeing the option', 120);
    const second = attention('lb_attention2', 'removes RAM content.', 144);
    dialog.setAttribute('aria-describedby', `${first.id} ${second.id}`);

    const ok = document.createElement('button');
    ok.type = 'submit';
    ok.id = 'tb-options-BitBtn2';
    ok.dataset.name = 'BitBtn2';
    ok.className = 'tb-default';
    ok.style.left = '48px';
    const okCaption = tr('&Ok');
    ok.textContent = withoutAccessKey(okCaption);
    const accessKey = /&([^&])/.exec(okCaption)?.[1];
    if (accessKey) ok.accessKey = accessKey.toLowerCase();
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.id = 'tb-options-BitBtn1';
    cancel.dataset.name = 'BitBtn1';
    cancel.style.left = '189px';
    cancel.textContent = tr('Cancel');
    cancel.addEventListener('click', () => dialog.close());
    form.append(group, first, second, ok, cancel);
    // OK, or Enter anywhere but on Cancel, takes the item selected.
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.chosen = this.items[1].checked;
      dialog.close();
    });
    group.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      form.requestSubmit();
    });
    dialog.append(title, form);
    dialog.addEventListener('close', () => this.closed());
    this.element = dialog;
    host.append(dialog);
  }

  isOpen(): boolean {
    return this.element.open;
  }

  ask(minzelMode: boolean): Promise<boolean | null> {
    if (this.element.open) return Promise.resolve(null);
    this.items[minzelMode ? 1 : 0].checked = true;
    this.chosen = null;
    const active = document.activeElement;
    this.returnFocus = active instanceof HTMLElement && active !== document.body ? active : null;
    this.element.showModal();
    // The group has the focus through its selected item, so the arrow keys move it at once.
    this.items[minzelMode ? 1 : 0].focus();
    return new Promise((resolve) => {
      this.settle = resolve;
    });
  }

  private closed(): void {
    const settle = this.settle;
    this.settle = null;
    this.returnFocus?.focus();
    this.returnFocus = null;
    settle?.(this.chosen);
  }
}
