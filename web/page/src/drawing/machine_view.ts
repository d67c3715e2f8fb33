// The machine as the page reads it from the core's session (tobrin-core.js's
// TobrinSession.state()), declared once with the core's module; the drawing needs all
// of it but where recording would start, which only the recording command asks for, and
// the counts, which lie outside the drawn window.
import type { MachineView as CoreMachineView } from '../../../api/tobrin-core';

export type MachineView = Omit<CoreMachineView, 'proposedRecordAddress' | 'instructions' | 'microSteps'>;

export const kRamSize = 1000;
export const kMpmSize = 200;
export const kOpCount = 20;
export const kStepsPerOp = 10;

export function mpcAddress(view: MachineView): number {
  return view.mpcOp * kStepsPerOp + view.mpcMc;
}
