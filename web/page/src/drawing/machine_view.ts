// The machine as the page reads it from the core's session (tobrin-core.js's
// TobrinSession.state()).
export interface MachineView {
  ab: number;
  dbHi: number;
  dbLo: number;
  insOp: number;
  insAd: number;
  pc: number;
  mpcOp: number;
  mpcMc: number;
  accHi: number;
  accLo: number;
  ramHi: Int32Array; // 1000 cells
  ramLo: Int32Array;
  mpm: Int32Array; // 200 cells
  opNames: string[]; // 20
  instructionMark: number;
  dataMark: number;
  recording: boolean;
  recAddr: number;
  lastMacro: number;
  minzelMode: boolean;
  running: boolean;
}

export const kRamSize = 1000;
export const kMpmSize = 200;
export const kOpCount = 20;
export const kStepsPerOp = 10;

export function mpcAddress(view: MachineView): number {
  return view.mpcOp * kStepsPerOp + view.mpcMc;
}
