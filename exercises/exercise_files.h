#pragma once

#include <string>

#include "machine/loaded_content.h"

namespace tobrin {

// The one place where grading reads program and micro code files: submissions, the
// exercise's micro code and the teacher's programs all come through here. Both throw
// FileError with the reader's message.

// A program file of the kind its extension names (.ram, .mit or .mma); the cells a
// Minzel machine program does not reach are 0.
RamImage LoadProgramFile(const std::string& path);

// A micro code file and the names in the .nam file of the same base name beside it.
MicroCodeSet LoadMicroCodeFiles(const std::string& mpc_path, const std::string& nam_path);

}  // namespace tobrin
