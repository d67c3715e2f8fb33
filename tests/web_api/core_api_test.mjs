// The page's module (build-web/site) under Node, against the native build: the same
// files give the same machine, the same messages and the same saved bytes.
//
//   TOBRIN_SITE=build-web/site TOBRIN_RUN=build/app/tobrin-run \
//   TOBRIN_PROBE=build/tests/web/api_native_probe TOBRIN_DATA=data node --test core_api_test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const site = process.env.TOBRIN_SITE;
const nativeRun = process.env.TOBRIN_RUN;
const probe = process.env.TOBRIN_PROBE;
const data = process.env.TOBRIN_DATA;
if (!site || !nativeRun || !probe || !data) throw new Error('TOBRIN_SITE, TOBRIN_RUN, TOBRIN_PROBE and TOBRIN_DATA name the builds and the data');

const { createTobrin } = await import(pathToFileURL(join(site, 'tobrin-core.js')).href);
// The page's module as shipped (web and worker only): Node hands it the .wasm's bytes,
// which a page fetches beside the .js.
const wasmBinary = readFileSync(join(site, 'tobrin-core.wasm'));
const newSession = () => createTobrin({ wasmBinary });

const HALTED = 'Tobrin has reached the end of the program.';
const given = (path, name = basename(path)) => ({ name, bytes: readFileSync(path) });
const example = (name) => given(join(data, 'examples', name));

// The native runner's --json; it exits with the outcome's code, which the cases check.
function nativeJson(args, status = 0) {
  const done = spawnSync(nativeRun, [...args, '--json'], { cwd: data, env: { ...process.env, LC_ALL: 'C.UTF-8', LANGUAGE: '' } });
  assert.equal(done.status, status, `${args.join(' ')}: ${done.stderr}`);
  return JSON.parse(done.stdout.toString());
}

// The state as the runner's JSON gives it.
function asRunnerJson(view) {
  const ram = [];
  for (let a = 0; a < 1000; ++a) {
    const value = view.ramHi[a] * 1000 + view.ramLo[a];
    if (value !== 0) ram.push({ address: a, value, hi: view.ramHi[a], lo: view.ramLo[a] });
  }
  return {
    registers: {
      pc: view.pc, ab: view.ab, db: view.dbHi * 1000 + view.dbLo, ins_op: view.insOp,
      ins_ad: view.insAd, acc: view.accHi * 1000 + view.accLo, mpc_op: view.mpcOp, mpc_mc: view.mpcMc,
    },
    ram,
  };
}

function macroStepsToHalt(session, limit = 100000) {
  for (let steps = 1; steps <= limit; ++steps) {
    const result = session.macroStep();
    if (result.halted || result.end !== 'completed') return { steps, result };
  }
  throw new Error('no halt');
}

test('macro steps to the halt end in the native runner\'s state, with its halt message', async () => {
  for (const name of ['multiply.ram', 'divide.ram', 'minzel_multiply.mma', 'minzel_countdown.mit']) {
    const session = await newSession();
    const loaded = session.open([example(name)]);
    assert.equal(loaded.loaded, true, name);
    assert.deepEqual(loaded.messages, [], name);
    const { steps, result } = macroStepsToHalt(session);
    const native = nativeJson([join('examples', name)]);
    assert.equal(native.outcome, 'halted', name);
    assert.equal(steps, native.steps, name);
    assert.deepEqual(asRunnerJson(session.state()), { registers: native.registers, ram: native.ram }, name);
    assert.equal(session.state().minzelMode, native.mode === 'minzel', name);
    assert.equal(session.state().microSteps, native.micro_steps, `${name}: micro steps as the native run's`);
    assert.equal(session.state().instructions, native.instructions, `${name}: instructions as the native run's`);
    assert.deepEqual(result.messages.map((m) => [m.kind, m.id]), [['notice', HALTED]], name);
    session.dispose();
  }
});

test('a click does what its micro-operation does, and undo brings back the state before', async () => {
  const session = await newSession();
  session.open([example('multiply.ram')]);
  session.setDataBus('00042');
  session.setAddressBus('7');
  // code, the change it makes to a state s
  const clicks = [
    [16, (s) => ({ accLo: s.accLo + 1 })],                      // acc++
    [8, (s) => ({ ab: s.pc, dataMark: s.dataMark })],           // pc->ab
    [18, (s) => ({ accHi: s.dbHi, accLo: s.dbLo })],            // db->acc
    [2, (s) => ({ dbHi: s.ramHi[s.ab], dbLo: s.ramLo[s.ab] })], // ram->db
    [9, (s) => ({ pc: s.pc + 1 })],                             // pc++
  ];
  for (const [code, change] of clicks) {
    const before = session.state();
    const result = session.click(code);
    assert.equal(result.stepped, true);
    assert.deepEqual(result.messages, []);
    const after = session.state();
    for (const [field, value] of Object.entries(change(before))) {
      assert.equal(after[field], value, `${session.mnemonic(code)}: ${field}`);
    }
    assert.notDeepEqual(after, before, session.mnemonic(code));
    assert.equal(session.undo(), true);
    assert.deepEqual(session.state(), before, `undo of ${session.mnemonic(code)}`);
    assert.equal(session.redo(), true);
    assert.deepEqual(session.state(), after, `redo of ${session.mnemonic(code)}`);
  }
  // stopp halts, with the window's notice.
  const stop = session.click(19);
  assert.equal(stop.halted, true);
  assert.deepEqual(stop.messages.map((m) => m.id), [HALTED]);
  session.dispose();
});

test('undo and jumps bring back the state before each kind of change', async () => {
  const session = await newSession();
  const changes = [
    ['open', (s) => s.open([example('multiply.ram')])],
    ['macro step', (s) => s.macroStep()],
    ['micro step', (s) => s.microStep()],
    ['data bus', (s) => s.setDataBus('12345')],
    ['cell edit', (s) => { s.markInstruction(5); s.editCell(5, { hi: '7', lo: '123' }); }],
    ['insert', (s) => s.insertCell(2)],
    ['delete', (s) => s.deleteCell(0)],
    ['reset', (s) => s.reset()],
    ['new RAM', (s) => s.clearProgram()],
    ['mode', (s) => s.chooseMode(true)],
  ];
  const seen = [];
  for (const [what, change] of changes) {
    const before = session.state();
    const position = session.history().position;
    seen.push([position, before]);
    change(session);
    assert.notDeepEqual(session.state(), before, what);
    // An edit as the cell editor makes it is two entries: the press and the write.
    while (session.history().position > position) assert.equal(session.undo(), true, what);
    assert.deepEqual(session.state(), before, `undo of ${what}`);
    while (session.redo());
  }
  for (const [position, state] of seen) {
    assert.equal(session.jumpTo(position), true);
    assert.deepEqual(session.state(), state, `jump to ${position}`);
  }
  const entries = session.entries(1, 3);
  assert.deepEqual(entries.map((e) => e.number), [1, 2, 3]);
  assert.equal(entries[0].kind, 'load');
  session.dispose();
});

test('a breakpoint stops run ticks before its instruction, as the native runner\'s --break does', async () => {
  const session = await newSession();
  session.open([example('multiply.ram')]);
  const native = nativeJson([join('examples', 'multiply.ram'), '--break', '4'], 5);
  session.toggleBreakpoint(4);
  assert.deepEqual(session.breakpoints(), [4]);
  // The program view marks the row, the data view does not.
  assert.deepEqual(session.ramRows(3, 2, true).map((row) => row[0]), ['003:', '004\u2022']);
  assert.deepEqual(session.ramRows(3, 2, false).map((row) => row[0]), ['003:', '004:']);
  assert.deepEqual(session.ramRows(998, 5).length, 2);
  assert.deepEqual(session.mpmRows(0, 1), [['000:fetch', session.mnemonic(session.state().mpm[0])]]);
  session.run();
  let ticks = 0;
  let last;
  while (session.state().running) {
    last = session.tick();
    ++ticks;
    assert.ok(ticks < 10000, 'running never stopped');
  }
  assert.equal(last.atBreakpoint, true);
  assert.equal(last.stepped, false);
  assert.equal(session.state().pc, 4);
  assert.deepEqual(asRunnerJson(session.state()), { registers: native.registers, ram: native.ram });
  // Running on executes the marked instruction first, then stops there again on its next round.
  session.run();
  const first = session.tick();
  assert.equal(first.atBreakpoint, false);
  assert.equal(first.stepped, true);
  assert.notEqual(session.state().pc, 4);
  session.setBreakpoint(4, false);
  assert.deepEqual(session.breakpoints(), []);
  while (session.state().running) last = session.tick();
  assert.equal(last.halted, true);
  assert.deepEqual(last.messages.map((m) => m.id), [HALTED]);
  session.dispose();
});

// Files the readers refuse, each with the message the native build gives for it.
const utf16 = (text) => Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text, 'utf16le')]);
const hostile = [
  ['letters.ram', Buffer.from('12\nabc\n')],
  ['too_big.ram', Buffer.from('5\n20000\n')],
  ['negative.ram', Buffer.from('-1\n')],
  ['long_line.ram', Buffer.from('1'.repeat(5000) + '\n')],
  ['control\u0001bytes.ram', Buffer.from('1\n\u0007\u0000x\n')],
  ['utf16.ram', utf16('1\n2\n')],
  ['utf16.mma', utf16('; comment\n1\n')],
  ['binary.mit', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0xff, 0x00])],
  ['bad_token.mpc', Buffer.from('8\n1\nplus-ish\n')],
  ['no_names.mpc', Buffer.from('8\n1\n')],
];

test('a hostile file gives the native build\'s message (id and arguments) and changes nothing', async () => {
  const work = mkdtempSync(join(tmpdir(), 'tobrin-api-'));
  try {
    const session = await newSession();
    session.setLanguage('en');
    for (const [name, bytes] of hostile) {
      writeFileSync(join(work, name), bytes);
      const native = JSON.parse(execFileSync(probe, ['open', data, name], { cwd: work }).toString());
      rmSync(join(work, name));
      assert.notEqual(native.error, null, `${name}: the native build refuses it`);
      const before = session.state();
      const history = session.history();
      const result = session.open([{ name, bytes }]);
      assert.equal(result.loaded, false, name);
      assert.deepEqual(result.messages.map((m) => ({ id: m.id, args: m.args })), [native.error], name);
      assert.equal(result.messages[0].kind, 'error_report', name);
      assert.deepEqual(session.state(), before, `${name} changed the machine`);
      assert.equal(session.history().end, history.end, `${name} was recorded`);
    }
    session.dispose();
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('messages are filled in the chosen language, keyed by their source', async () => {
  const session = await newSession();
  const neither = (s) => s.open([{ name: 'notes.txt', bytes: new Uint8Array([49]) }]).messages;
  session.setLanguage('en');
  const [english] = neither(session);
  assert.equal(english.context, 'Tfrm_gmain');
  assert.equal(english.kind, 'message');
  assert.deepEqual(english.args, ['"notes.txt"']);
  assert.equal(english.text, english.id.replace('%1', '"notes.txt"'));
  const bad = session.open([{ name: 'bad.ram', bytes: Buffer.from('x\n') }]).messages[0];
  for (const language of ['de', 'fr', 'es']) {
    session.setLanguage(language);
    assert.equal(session.language(), language);
    const [told] = neither(session);
    assert.equal(told.id, english.id, language);
    assert.notEqual(told.text, english.text, `${language}: not translated`);
    assert.ok(told.text.includes('"notes.txt"'), language);
    const badThere = session.open([{ name: 'bad.ram', bytes: Buffer.from('x\n') }]).messages[0];
    assert.equal(badThere.id, bad.id, language);
    assert.notEqual(badThere.text, bad.text, `${language}: a reader's message not translated`);
    assert.equal(session.translate('Message', HALTED) === HALTED, false, language);
  }
  session.setLanguage('en');
  session.dispose();
});

test('grading the machine\'s content against an exercise\'s text passes and fails as it should', async () => {
  const exercises = join(data, 'exercises');
  const text = (name) => readFileSync(join(exercises, name), 'utf8');
  const programs = [
    given(join(exercises, 'add_to_memory/programs/add_once.ram'), 'add_to_memory/programs/add_once.ram'),
    given(join(exercises, 'add_to_memory/programs/sum_of_three.ram'), 'add_to_memory/programs/sum_of_three.ram'),
  ];
  const handIn = (...paths) => paths.map((path) => given(join(exercises, path)));
  // exercise, what the machine is loaded with (the first is the submission), the files
  // the exercise names, whether it passes
  const cases = [
    ['multiply.toml', handIn('multiply/solution.ram'), [], true],
    ['multiply.toml', handIn('multiply/wrong.ram'), [], false],
    ['add_to_memory.toml', handIn('add_to_memory/solution.mpc', 'add_to_memory/solution.nam'), programs, true],
    ['add_to_memory.toml', handIn('add_to_memory/wrong.mpc', 'add_to_memory/wrong.nam'), programs, false],
    ['minzel_double.toml', handIn('minzel_double/solution.mma'), [], true],
    ['minzel_double.toml', handIn('minzel_double/wrong.mit'), [], false],
  ];
  for (const [exercise, files, named, passes] of cases) {
    const session = await newSession();
    assert.equal(session.open(files).loaded, true, exercise);
    const visible = session.grade(text(exercise), exercise, named);
    const all = session.grade(text(exercise), exercise, named, 'all');
    const submission = join(exercises, exercise.replace('.toml', ''), files[0].name);
    const native = spawnSync(nativeRun, ['grade', join(exercises, exercise), submission, '--json', '-'],
      { env: { ...process.env, LC_ALL: 'C.UTF-8', LANGUAGE: '' } });
    assert.equal(native.status, passes ? 0 : 1, `${exercise} ${submission}: ${native.stderr}`);
    const graded = JSON.parse(native.stdout.toString()).submissions[0];
    assert.equal(visible.graded, true, exercise);
    assert.deepEqual(visible.messages, [], exercise);
    assert.equal(all.passed, passes, `${exercise} ${files[0].name}`);
    assert.equal(all.points, graded.points, `${exercise} ${files[0].name}: points as the native grading's`);
    assert.deepEqual(all.cases.map((c) => c.outcome), graded.cases.map((c) => c.outcome), exercise);
    assert.deepEqual(all.cases.map((c) => [c.microSteps, c.instructions]),
      graded.cases.map((c) => [c.micro_steps, c.instructions]), `${exercise}: counts as the native grading's`);
    assert.deepEqual(all.cases.map((c) => c.checks.map((k) => [k.where, k.got, k.met])),
      graded.cases.map((c) => c.checks.map((k) => [k.what, k.got, k.met])), `${exercise}: checks as the native grading's`);
    assert.ok(visible.cases.every((c) => !c.hidden), `${exercise}: Check Program shows no hidden case`);
    assert.deepEqual(visible.cases.map((c) => c.name), all.cases.filter((c) => !c.hidden).map((c) => c.name), exercise);
    if (!passes) {
      const wrong = all.cases.find((c) => c.outcome !== 'passed');
      assert.ok(wrong.checks.some((check) => !check.met) || wrong.error !== null, exercise);
    }
    session.dispose();
  }
});

test('an exercise that cannot be used is told as the window tells it', async () => {
  const session = await newSession();
  const result = session.grade('title = "x"\nkind = "sideways"\n', 'broken.toml');
  assert.equal(result.graded, false);
  assert.equal(result.messages.length, 1);
  const [told] = result.messages;
  assert.equal(told.kind, 'check_error');
  assert.equal(told.context, 'CheckWords');
  assert.ok(told.nested[0] !== null && told.nested[0].context === 'Message');
  assert.ok(told.nested[0].args.some((arg) => arg.includes('broken.toml')), JSON.stringify(told.nested[0]));
  session.dispose();
});

test('saved bytes are the desktop\'s file bytes for the same content', async () => {
  const work = mkdtempSync(join(tmpdir(), 'tobrin-api-save-'));
  try {
    // what is loaded, the save, the probe's kind
    const cases = [
      [[example('multiply.ram')], (s) => s.saveProgram(), 'program'],
      [[example('minzel_countdown.mit')], (s) => s.saveProgram(), 'program'],
      [[example('minzel_multiply.mma')], (s) => s.saveMinzelProgram(), 'minzel'],
      [[given(join(data, 'exercises/add_to_memory/solution.mpc')), given(join(data, 'exercises/add_to_memory/solution.nam'))],
        (s) => s.saveMicroCode('mine.mpc'), 'micro'],
    ];
    for (const [files, save, kind] of cases) {
      for (const file of files) writeFileSync(join(work, file.name), file.bytes);
      execFileSync(probe, ['save', kind, data, files[0].name, 'out'], { cwd: work });
      const wanted = kind === 'micro'
        ? [['mine.mpc', readFileSync(join(work, 'out.mpc'))], ['mine.nam', readFileSync(join(work, 'out.nam'))]]
        : [['', readFileSync(join(work, 'out'))]];
      const session = await newSession();
      assert.equal(session.open(files).loaded, true, files[0].name);
      const saved = save(session);
      assert.deepEqual(saved.messages, [], files[0].name);
      assert.deepEqual(saved.files.map((f) => [f.name, Buffer.from(f.bytes)]), wanted, `${kind} of ${files[0].name}`);
      session.dispose();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('saves the window refuses are refused with its messages', async () => {
  const session = await newSession();
  session.open([example('multiply.ram')]);
  const refusals = [
    [(s) => s.saveMinzelProgram(), 'Message'],
    [(s) => s.saveMicroCode('Standard.mpc'), 'Message'],
    [(s) => s.saveMicroCode('STANDARD_MINZEL'), 'Message'],
  ];
  for (const [save, context] of refusals) {
    const saved = save(session);
    assert.deepEqual(saved.files, []);
    assert.equal(saved.messages.length, 1);
    assert.equal(saved.messages[0].kind, 'message');
    assert.equal(saved.messages[0].context, context);
  }
  session.dispose();
});

test('insert and delete remind the user, recording makes an instruction of clicks', async () => {
  const session = await newSession();
  session.open([example('multiply.ram')]);
  const reminder = session.insertCell(0);
  assert.deepEqual(reminder.map((m) => [m.kind, m.context]), [['reminder', 'Tfrm_gmain']]);
  assert.equal(session.state().ramHi[0] * 1000 + session.state().ramLo[0], 0);
  assert.deepEqual(session.insertCell(1000), []);
  const address = session.state().proposedRecordAddress;
  const started = session.toggleRecording(address, 'twice');
  assert.equal(started.name, 'TWICE');
  assert.equal(session.state().recording, true);
  session.click(16);
  session.click(16);
  const stopped = session.toggleRecording(address, '');
  assert.equal(stopped.name, null);
  const state = session.state();
  assert.equal(state.recording, false);
  assert.deepEqual(Array.from(state.mpm.slice(address, address + 3)), [16, 16, 0]);
  assert.equal(state.opNames[Math.floor(address / 10)], 'TWICE');
  session.dispose();
});

// The runner's --instructions --json in the page's spelling, and the page's table without
// the sentences (the runner's JSON has none).
function asPageInstructionSet(json) {
  const steps = (list) => list.map(({ address, code, mnemonic, hint }) => ({ address, code, mnemonic, hint }));
  return {
    fetch: { end: json.fetch.end, microOperations: steps(json.fetch.micro_operations) },
    instructions: json.instructions.map((one) => ({
      code: one.code, name: one.name, end: one.end,
      microOperationsWithFetch: one.micro_operations_with_fetch, microOperations: steps(one.micro_operations),
    })),
  };
}
const withoutSentences = (set) => ({ fetch: set.fetch, instructions: set.instructions.map(({ count, ...rest }) => rest) });

test('the instruction set is the native runner\'s --instructions, and follows the micro code', async () => {
  const session = await newSession();
  const tobrin = asPageInstructionSet(nativeJson(['--instructions']));
  assert.ok(tobrin.instructions.length > 0);
  assert.deepEqual(withoutSentences(session.instructionSet()), tobrin);
  session.chooseMode(true);
  assert.deepEqual(withoutSentences(session.instructionSet()), asPageInstructionSet(nativeJson(['--instructions', '--minzel'])));

  // A set of one's own, with an instruction that starts itself again.
  const work = mkdtempSync(join(tmpdir(), 'tobrin-instructions-'));
  try {
    const mpm = Array(200).fill('0');
    [8, 2, 3, 9, 5].forEach((code, at) => { mpm[at] = String(code); });
    mpm[10] = '16';
    mpm[11] = '5';
    const names = Array(20).fill('');
    names[1] = 'AGAIN';
    writeFileSync(join(work, 'own.mpc'), mpm.map((line) => `${line}\r\n`).join(''));
    writeFileSync(join(work, 'own.nam'), names.map((line) => `${line}\r\n`).join(''));
    const loaded = session.open([given(join(work, 'own.mpc')), given(join(work, 'own.nam'))]);
    assert.equal(loaded.loaded, true);
    const own = session.instructionSet();
    assert.deepEqual(withoutSentences(own), asPageInstructionSet(nativeJson(['--instructions', '--micro', join(work, 'own.mpc')])));
    assert.equal(own.instructions[0].end, 'restarts');
    assert.deepEqual(own.instructions[0].count.args, ['7']);
    assert.match(own.instructions[0].count.text, /^never ends: .* after 7 micro-operations/);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  session.dispose();
});

// The names the types promise, read from the .d.ts files shipped beside the module.
function declaredMembers(file, block) {
  const text = readFileSync(join(site, file), 'utf8');
  const start = text.indexOf(block);
  assert.notEqual(start, -1, `${block} in ${file}`);
  const body = text.slice(text.indexOf('{', start) + 1, text.indexOf('\n}', start));
  return [...body.matchAll(/^ {2}(\w+)\??[(:]/gm)].map((m) => m[1]).filter((name) => name !== 'constructor');
}

test('what the types declare is there', async () => {
  const session = await newSession();
  const methods = declaredMembers('tobrin-core.d.ts', 'export declare class TobrinSession');
  assert.ok(methods.includes('state') && methods.includes('grade'), 'the class was read');
  for (const name of methods) assert.equal(typeof session[name], 'function', name);
  const fields = declaredMembers('tobrin-core.d.ts', 'export interface MachineView');
  assert.deepEqual(Object.keys(session.state()).sort(), [...fields].sort());
  const view = session.state();
  assert.equal(view.ramHi.length, 1000);
  assert.equal(view.ramLo.length, 1000);
  assert.equal(view.mpm.length, 200);
  assert.equal(view.opNames.length, 20);
  for (const flag of ['recording', 'minzelMode', 'running']) assert.equal(typeof view[flag], 'boolean', flag);
  session.dispose();
  assert.throws(() => session.state(), /disposed/);
});

test('a handed-over file stays below the upload folder and is gone after its call', async () => {
  const session = await newSession();
  const standard = session.state();
  // Names that climb out would otherwise replace the standard set the module keeps.
  const loaded = session.open([
    { name: '../../tobrin/standard.mpc', bytes: '5\n5\n' },
    { name: '/tobrin/standard.nam', bytes: 'MINE\n' },
  ]);
  assert.deepEqual(loaded.messages, []);
  assert.equal(loaded.loaded, true);
  assert.equal(session.state().opNames[0], 'MINE');
  assert.deepEqual(Array.from(session.state().mpm.slice(0, 3)), [5, 5, 0]);
  assert.equal(session.chooseMode(true).modeChanged, true);
  assert.equal(session.chooseMode(false).modeChanged, true);
  assert.deepEqual(session.state().mpm, standard.mpm);
  assert.deepEqual(session.state().opNames, standard.opNames);
  // The names file of that load is not lying about for the next one.
  const alone = session.open([{ name: 'tobrin/standard.mpc', bytes: '5\n' }]);
  assert.equal(alone.loaded, false);
  assert.equal(alone.messages[0].kind, 'error_report');
  session.dispose();
});

test('a kept snapshot restores the machine and its breakpoints as a fresh start in another session', async () => {
  const kept = await newSession();
  kept.open([example('multiply.ram')]);
  kept.macroStep();
  kept.microStep();
  kept.setBreakpoint(8, true);
  kept.setBreakpoint(999, true);
  assert.deepEqual(kept.restore(kept.snapshot()), []);
  const bytes = kept.snapshot();
  assert.ok(bytes instanceof Uint8Array);

  const fresh = await newSession();
  assert.deepEqual(fresh.restore(bytes), []);
  assert.deepEqual(fresh.state(), kept.state());
  assert.deepEqual(fresh.breakpoints(), [8, 999]);
  // The history begins at the restored machine: nothing to go back to.
  assert.equal(fresh.undo(), false);
  assert.deepEqual(fresh.state(), kept.state());
  // And it goes on from there as the kept one does.
  assert.deepEqual(fresh.macroStep().halted, kept.macroStep().halted);
  assert.deepEqual(fresh.state(), kept.state());
  kept.dispose();
  fresh.dispose();
});

test('a refused snapshot says why and leaves the machine, its history and breakpoints alone', async () => {
  const source = await newSession();
  source.open([example('multiply.ram')]);
  const good = source.snapshot();
  source.dispose();
  const session = await newSession();
  session.setLanguage('en');
  session.open([example('add.ram')]);
  session.macroStep();
  session.setBreakpoint(3, true);
  const flipped = good.slice();
  flipped[0] ^= 0xff;
  // Past the four bytes of its mark comes the format; a later one is refused, not guessed at.
  const newer = good.slice();
  newer[4] += 1;
  const cases = [
    ['newer', newer],
    ['empty', new Uint8Array(0)],
    ['cut short', good.slice(0, good.length - 7)],
    ['goes on', Uint8Array.from([...good, 0])],
    ['not a snapshot', flipped],
    ['text', new TextEncoder().encode('LOAD 7\n')],
  ];
  const before = session.state();
  const history = session.history();
  for (const [what, bytes] of cases) {
    const told = session.restore(bytes);
    assert.equal(told.length, 1, what);
    assert.equal(told[0].kind, 'message', what);
    assert.equal(told[0].id, 'The saved session cannot be restored: %1', what);
    assert.match(told[0].text, /^The saved session cannot be restored: /, what);
    assert.deepEqual(session.state(), before, what);
    assert.deepEqual(session.history(), history, what);
    assert.deepEqual(session.breakpoints(), [3], what);
  }
  session.dispose();
});

test('the micro code is told standard only while it is the standard set of the mode in use', async () => {
  const session = await newSession();
  assert.equal(session.microCodeIsStandard(), true);
  session.open([given(join(data, 'exercises/add_to_memory/solution.mpc')), given(join(data, 'exercises/add_to_memory/solution.nam'))]);
  assert.equal(session.microCodeIsStandard(), false);
  const program = session.state().ramLo.slice();
  assert.equal(session.openStandardMicroCode().loaded, true);
  assert.equal(session.microCodeIsStandard(), true);
  assert.deepEqual(session.state().ramLo, program);
  // One load, undone as one.
  assert.equal(session.undo(), true);
  assert.equal(session.microCodeIsStandard(), false);
  session.chooseMode(true);
  assert.equal(session.microCodeIsStandard(), true);
  session.open([example('minzel_multiply.mma')]);
  assert.equal(session.microCodeIsStandard(), true);
  session.dispose();
});

test('the work\'s files are the saved files\' bytes, and taking them leaves a run running', async () => {
  for (const files of [[example('multiply.ram')], [example('minzel_countdown.mit')]]) {
    const session = await newSession();
    session.open(files);
    session.run();
    const work = session.workFiles();
    assert.deepEqual(work.messages, []);
    assert.equal(session.state().running, true, `${files[0].name}: the run was paused`);
    const [program] = session.saveProgram().files;
    const [mpc, nam] = session.saveMicroCode('mine').files;
    assert.deepEqual([work.program, work.mpc, work.nam].map((b) => Buffer.from(b)),
      [program.bytes, mpc.bytes, nam.bytes].map((b) => Buffer.from(b)), files[0].name);
    session.dispose();
  }
});
