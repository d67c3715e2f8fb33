import { afterEach, describe, expect, it } from 'vitest';
import { chooseLanguage, currentLanguage, filled, onLanguageChange, pageText, useLanguage, withoutMnemonic } from './texts';

describe('the language the page starts in', () => {
  it.each<[string, string | null, string[], string, string]>([
    ['?lang=de', null, ['fr-FR'], 'de', 'the address first'],
    ['?lang=ES', 'fr', ['de'], 'es', 'the address in capitals'],
    ['?lang=xx', 'fr', ['de'], 'fr', 'an unknown language in the address: the choice remembered'],
    ['', 'fr', ['de-AT'], 'fr', 'the choice remembered before the browser'],
    ['', 'nl', ['nl-BE', 'de-AT', 'fr'], 'de', 'the browser\'s first language spoken'],
    ['', null, ['pt-BR', 'ja'], 'en', 'none spoken: English'],
    ['?other=1', null, [], 'en', 'nothing at all: English'],
  ])('%s, remembered %s, browser %j: %s (%s)', (query, remembered, browser, expected, _why) => {
    expect(chooseLanguage({ query, remembered, browser })).toBe(expected);
  });
});

describe('texts', () => {
  afterEach(() => useLanguage('en', {}));

  it('translates by context and source, and keeps the English where there is no translation', () => {
    useLanguage('de', { Menu: { '&File': '&Datei', Empty: '' }, Layout: { to: 'nach' } });
    expect(pageText('Menu', '&File')).toBe('&Datei');
    expect(pageText('Layout', '&File')).toBe('&File');
    expect(pageText('Menu', 'Empty')).toBe('Empty');
    expect(pageText('Nowhere', 'to')).toBe('to');
    expect(currentLanguage()).toBe('de');
  });

  it('English ignores any table it is handed', () => {
    useLanguage('en', { Menu: { '&File': '&Datei' } });
    expect(pageText('Menu', '&File')).toBe('&File');
  });

  it('tells every listener of a switch, until it stops listening', () => {
    const heard: string[] = [];
    const stop = onLanguageChange((code) => heard.push(code));
    useLanguage('fr', {});
    stop();
    useLanguage('es', {});
    expect(heard).toEqual(['fr']);
  });

  it.each([
    ['%1 - Keyboard', ['Tobrin'], 'Tobrin - Keyboard'],
    ['%2 before %1', ['a', 'b'], 'b before a'],
    ['%1 stays', ['%1'], '%1 stays'],
    ['%1 and %3', ['x'], 'x and %3'],
  ])('fills %s', (text, args, expected) => {
    expect(filled(text, ...args)).toBe(expected);
  });

  it.each([
    ['&File', 'File'],
    ['Macro Step Bac&k', 'Macro Step Back'],
    ['Save && Quit', 'Save & Quit'],
    ['None', 'None'],
  ])('%s without its mnemonic is %s', (text, expected) => {
    expect(withoutMnemonic(text)).toBe(expected);
  });
});
