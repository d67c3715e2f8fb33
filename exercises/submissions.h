#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "machine/message.h"

namespace tobrin {

// One submission to grade: a program file, or the .mpc file of a micro code pair.
struct Submission {
  std::string name;     // how reports name it
  std::string path;
  std::optional<Message> problem = std::nullopt;  // set when the argument holds nothing to grade
  friend bool operator==(const Submission&, const Submission&) = default;
};

// The submissions that command-line arguments name. A file is one submission, named by
// its file name. A folder is searched through its subfolders (hidden ones left out)
// for the files the exercise wants, in name order; each is named by the folder's own
// name and its path inside it ("anna/multiply.ram"). A folder that holds none, or an
// argument that does not exist, is a submission with a problem. Where two submissions
// would share a name, both are named by their whole path.
std::vector<Submission> FindSubmissions(const Exercise& exercise,
                                        const std::vector<std::string>& arguments);

}  // namespace tobrin
