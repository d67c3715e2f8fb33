/*
 * Builds the worksheet trace's CSV text. TraceCsvRow turns one entry into eleven fields, quotes
 * each through CsvField with blanks quoted, and joins them with commas. TraceCsvWriter writes the
 * header as soon as it is built, then one row per entry, each ending in CR LF, to its line sink.
 * Between calls the writer keeps the running row number and the macro step, so entries must reach
 * it in the order they happened. Micro-operations and other changes share that one numbering.
 */
#include "machine/trace_csv.h"

#include <ostream>

#include "machine/csv_field.h"
#include "machine/micro_ops.h"
#include "machine/number_text.h"

namespace tobrin {

std::string TraceCsvHeader() {
  return "index,macro_step,instruction_address,micro_program_address,micro_operation,"
         "address_bus,data_bus,instruction_register,program_counter,accumulator,ram_written";
}

namespace {

// The fields are listed in the order of TraceCsvHeader's columns, and the two must change
// together. A negative mpc_address, as for a click or an edit, leaves the micro program address
// column empty instead of padding a negative number.
std::string Row(std::int64_t index, std::int64_t macro_step, int instruction_address,
                int mpc_address, std::string operation, const MachineState& after,
                std::string ram_written) {
  const std::string fields[] = {
      std::to_string(index),
      std::to_string(macro_step),
      ZeroPadded(instruction_address, 3),
      mpc_address < 0 ? std::string() : ZeroPadded(mpc_address, 3),
      std::move(operation),
      ZeroPadded(after.ab, 3),
      WordText(after.db_hi, after.db_lo),
      WordText(after.ins_op, after.ins_ad),
      ZeroPadded(after.pc, 3),
      WordText(after.acc_hi, after.acc_lo),
      std::move(ram_written),
  };
  std::string row;
  for (const std::string& field : fields) {
    // Comparing addresses with the first element puts a comma before every field except the first,
    // so a row never starts or ends with a comma.
    if (&field != &fields[0]) row += ',';
    row += CsvField(field, CsvBlanks::kQuoted);
  }
  return row;
}

}  // namespace

std::string TraceCsvRow(std::int64_t index, std::int64_t macro_step, int instruction_address,
                        int mpc_address, int code, const MachineState& after) {
  std::string ram_written;
  // Only RAM_FDB names a written cell. The cell is the one the address bus points at after the
  // operation: with ab 32 the column reads "032: " followed by that cell's word.
  if (code == RAM_FDB) {
    ram_written = ZeroPadded(after.ab, 3) + ": " + WordText(after.ram_hi[after.ab], after.ram_lo[after.ab]);
  }
  return Row(index, macro_step, instruction_address, mpc_address,
             IsMicroOp(code) ? std::string(OpMnemonic(code)) : std::to_string(code), after,
             std::move(ram_written));
}

std::string TraceCsvRow(std::int64_t index, std::int64_t macro_step, int instruction_address,
                        int mpc_address, std::string_view operation, const MachineState& after) {
  return Row(index, macro_step, instruction_address, mpc_address, std::string(operation), after,
             std::string());
}

TraceCsvWriter::TraceCsvWriter(LineSink write, std::int64_t first_index)
    : write_(std::move(write)), index_(first_index - 1) {
  // Writing the header here means no row can be written before it.
  write_(TraceCsvHeader() + "\r\n");
}

// A stream costs a module for the browser a good part of its size; only the programs
// that write files use this one.
TraceCsvWriter::TraceCsvWriter(std::ostream& out, std::int64_t first_index)
    : TraceCsvWriter([&out](std::string_view line) { out << line; }, first_index) {}

void TraceCsvWriter::CountMacroStep(int mpc_address) {
  if (mpc_address < 0) return;  // a click or an edit belongs to no step of the sequencer
  // Example: rows read at 005 and 006 stay in macro step 1, and the next row read at 000 moves to
  // step 2. If the very first sequencer row is read at 000, it stays in step 1, because
  // sequencer_seen_ is still false.
  if (mpc_address == 0 && sequencer_seen_) ++macro_step_;
  sequencer_seen_ = true;
}

void TraceCsvWriter::AfterMicroOp(const MachineState& after, int code, int instruction_address,
                                  int mpc_address) {
  CountMacroStep(mpc_address);
  // CountMacroStep runs before the row is built, so the row read at 000 already carries the new
  // macro step.
  write_(TraceCsvRow(++index_, macro_step_, instruction_address, mpc_address, code, after) + "\r\n");
}

void TraceCsvWriter::AfterChange(const MachineState& after, std::string_view operation,
                                 int instruction_address, int mpc_address) {
  CountMacroStep(mpc_address);
  write_(TraceCsvRow(++index_, macro_step_, instruction_address, mpc_address, operation, after) +
         "\r\n");
}

}  // namespace tobrin
