#pragma once

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "machine/machine_state.h"

namespace tobrin::soak {

// Resident memory of this process in bytes, from the second field of /proc/self/statm.
inline long ResidentBytes() {
  long size_pages = 0;
  long resident_pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) throw std::runtime_error("cannot read /proc/self/statm");
  const int fields = std::fscanf(statm, "%ld %ld", &size_pages, &resident_pages);
  std::fclose(statm);
  if (fields != 2) throw std::runtime_error("unexpected /proc/self/statm");
  return resident_pages * sysconf(_SC_PAGESIZE);
}

inline double KiB(long bytes) { return static_cast<double>(bytes) / 1024.0; }

// The operation code of a named instruction of the loaded set, so that the programs
// below read as assembler and follow the set if its codes move.
inline int OpCode(const MachineState& state, const std::string& name) {
  for (int op = 0; op < kOpCount; ++op) {
    if (state.op_names[op] == name) return op;
  }
  throw std::runtime_error("no instruction " + name + " in the loaded set");
}

}  // namespace tobrin::soak
