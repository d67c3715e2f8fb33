#include "exercises/exercise_files.h"

#include "files/loading.h"
#include "files/micro_code_files.h"

namespace tobrin {

RamImage LoadProgramFile(const std::string& path) {
  // A Minzel program's comment lines keep the cells below them: of an empty RAM here.
  return ReadProgram(RamImage{}, path);
}

MicroCodeSet LoadMicroCodeFiles(const std::string& mpc_path, const std::string& nam_path) {
  return ReadMicroCodeSet(mpc_path, nam_path);
}

}  // namespace tobrin
