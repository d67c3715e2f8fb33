#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/machine_state.h"

namespace tobrin {

// Every cell of RAM, as a program file gives it. A reader fills one of these and the
// machine takes it whole, so that a file that fails halfway changes nothing.
struct RamImage {
  std::array<std::int32_t, kRamSize> hi{};
  std::array<std::int32_t, kRamSize> lo{};

  CellValue Cell(int address) const { return {hi[address], lo[address]}; }
  void SetCell(int address, CellValue v) {
    hi[address] = v.hi;
    lo[address] = v.lo;
  }
  friend bool operator==(const RamImage&, const RamImage&) = default;
};

// A whole instruction set: the micro program memory and the 20 instruction names.
struct MicroCodeSet {
  std::array<std::int32_t, kMpmSize> mpm{};
  std::array<std::string, kOpCount> names{};
  friend bool operator==(const MicroCodeSet&, const MicroCodeSet&) = default;
};

RamImage RamOf(const MachineState& state);
MicroCodeSet MicroCodeSetOf(const MachineState& state);

// Replaces all of RAM.
void TakeRam(MachineState& state, const RamImage& image);
// Replaces the micro program memory and the names, and moves last_macro to the last
// block that starts with a micro-operation (unchanged when none does).
void TakeMicroCode(MachineState& state, const std::array<std::int32_t, kMpmSize>& mpm);
void TakeOpNames(MachineState& state, const std::array<std::string, kOpCount>& names);
void TakeMicroCodeSet(MachineState& state, const MicroCodeSet& set);

}  // namespace tobrin
