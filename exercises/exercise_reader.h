#pragma once

#include <string>
#include <string_view>

#include "exercises/exercise.h"

namespace tobrin {

// Reads an exercise file (TOML, described in docs/exercises.md) and checks all of it:
// every key known, every value of its type and range, the files it names of the right
// kind. Throws FileError at the first mistake, naming the file, the line and what is
// wrong. The files it names are only read when grading is prepared.
Exercise ReadExercise(const std::string& path);

// The same for a text already in memory; path names it in messages and is the base
// that paths in it are resolved against.
Exercise ParseExercise(std::string_view text, const std::string& path);

}  // namespace tobrin
