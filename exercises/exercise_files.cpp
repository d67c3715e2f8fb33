#include "exercises/exercise_files.h"

#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/machine_state.h"

namespace tobrin {

RamImage LoadProgramFile(const std::string& path) {
  MachineState scratch;
  if (ProgramKindOf(path) == ProgramKind::kMinzelProgram) {
    ReadMinzelProgram(scratch, path);
  } else {
    ReadRAMFile(scratch, path);
  }
  return RamOf(scratch);
}

MicroCodeSet LoadMicroCodeFiles(const std::string& mpc_path, const std::string& nam_path) {
  MachineState scratch;
  ReadMicroCode(scratch, mpc_path);
  ReadOpNames(scratch, nam_path);
  return MicroCodeSetOf(scratch);
}

}  // namespace tobrin
