#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "machine/machine_state.h"
#include "machine/sequencer.h"

// The worksheet trace: one CSV row per micro-operation, RFC 4180 (CR LF line ends,
// fields with a comma, a quote, a line break or a blank in quotes, quotes doubled), so
// that a spreadsheet reads it as the pupil saw it: words as "03 042", addresses with
// three digits.

namespace tobrin {

// The header row, without its line end.
std::string TraceCsvHeader();

// One row: the entry's number, its macro step, the address of its instruction, where
// the micro code was read (empty for a click), the micro-operation, and the machine
// after it; the RAM cell it wrote, if any, as "032: 00 042".
std::string TraceCsvRow(std::int64_t index, std::int64_t macro_step, int instruction_address,
                        int mpc_address, int code, const MachineState& after);

// A row of the same shape for a change that was no micro-operation (an edit, a load):
// what it was stands in the micro-operation column, and no RAM cell is named as written.
std::string TraceCsvRow(std::int64_t index, std::int64_t macro_step, int instruction_address,
                        int mpc_address, std::string_view operation, const MachineState& after);

// Writes the header at once, then a row for every micro-operation the sequencer shows
// it, numbered from first_index. The writer counts the macro steps itself, the one way
// for a run and for a saved timeline alike: a micro-operation the sequencer read at 000
// begins the next macro step, unless no row of the sequencer came before it (the first
// rows finish whatever instruction was under way and make macro step 1).
class TraceCsvWriter : public MicroOpObserver {
 public:
  // Takes each line with its line end.
  using LineSink = std::function<void(std::string_view line)>;
  explicit TraceCsvWriter(LineSink write, std::int64_t first_index = 1);
  explicit TraceCsvWriter(std::ostream& out, std::int64_t first_index = 1);
  // mpc_address is -1 for a clicked micro-operation.
  void AfterMicroOp(const MachineState& after, int code, int instruction_address,
                    int mpc_address) override;
  // A row for a change that was no micro-operation, named by `operation`; mpc_address
  // is where the sequencer stood when a step failed before running anything, -1 for a
  // change of anything else (an edit, a load).
  void AfterChange(const MachineState& after, std::string_view operation,
                   int instruction_address, int mpc_address);

 private:
  void CountMacroStep(int mpc_address);

  LineSink write_;
  std::int64_t index_;
  std::int64_t macro_step_ = 1;
  bool sequencer_seen_ = false;
};

}  // namespace tobrin
