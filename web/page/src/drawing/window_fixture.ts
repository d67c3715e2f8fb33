// The machine and controls of the window's picture (docs/main_window.png), as the
// desktop showed them (generated/window_view.json, written by tobrin-page-data): the
// page's own picture and tests draw from it until a core session drives the page.
import type { TobrinSession } from '../../../api/tobrin-core';
import type { MachineView } from './machine_view';
import type { WindowDrawing } from './draw_window';
import recorded from '../generated/window_view.json';

export interface ShownGrid {
  current: number;
  top: number;
  rows: { row: number; cells: string[] }[];
}
export interface ShownStep {
  instructionMark: number;
  dataMark: number;
  mpcOp: number;
  mpcMc: number;
  recording: boolean;
  recAddr: number;
  grids: Record<'sg_RAM' | 'sg_DRAM' | 'sg_MPM', ShownGrid>;
}

interface Recorded {
  view: Omit<MachineView, 'ramHi' | 'ramLo' | 'mpm'> & { ramHi: number[]; ramLo: number[]; mpm: number[] };
  controls: {
    recordAddress: number;
    macroName: string;
    addressBusField: string;
    dataBusField: string;
    controlUnitShown: boolean;
  };
  afterEachStep: ShownStep[];
}

const data = recorded as unknown as Recorded;

export function fixtureView(): MachineView {
  return {
    ...data.view,
    opNames: [...data.view.opNames],
    ramHi: Int32Array.from(data.view.ramHi),
    ramLo: Int32Array.from(data.view.ramLo),
    mpm: Int32Array.from(data.view.mpm),
  };
}

export const fixtureControls = data.controls;
export const fixtureSteps: readonly ShownStep[] = data.afterEachStep;

// Shows the steps' marks one after another as the desktop did, so that the grids scroll
// as they did there, then the machine as it ended.
export function replayFixture(drawing: WindowDrawing): void {
  const end = fixtureView();
  for (const step of fixtureSteps) drawing.update({ ...end, ...marksOf(step) });
  drawing.update(end);
  drawing.setRecordAddress(fixtureControls.recordAddress);
  drawing.setBusFields(fixtureControls.addressBusField, fixtureControls.dataBusField);
  drawing.setControlUnitShown(fixtureControls.controlUnitShown);
}

export function marksOf(step: ShownStep): Partial<MachineView> {
  return {
    instructionMark: step.instructionMark,
    dataMark: step.dataMark,
    mpcOp: step.mpcOp,
    mpcMc: step.mpcMc,
    recording: step.recording,
    recAddr: step.recAddr,
  };
}

// The program the desktop opened for the fixture (tools/CMakeLists.txt names it), and
// a session of the core brought to the same machine: opened, then stepped as often.
export const kFixtureProgram = 'multiply.ram';
export function driveToFixture(session: TobrinSession, program: Uint8Array): void {
  session.open([{ name: kFixtureProgram, bytes: program }]);
  for (let step = 1; step < fixtureSteps.length; ++step) session.macroStep();
}
