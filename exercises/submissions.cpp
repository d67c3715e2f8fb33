#include "exercises/submissions.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "exercises/grading_texts.h"
#include "files/file_error.h"
#include "files/file_texts.h"

namespace tobrin {
namespace {

namespace fs = std::filesystem;

// The folder's own name, also for "class/", "." and "..".
std::string FolderName(const std::string& argument) {
  fs::path folder = fs::path(argument).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  std::string name = folder.filename().string();
  if (name.empty() || name == "." || name == "..") {
    std::error_code error;
    name = fs::weakly_canonical(argument, error).filename().string();
  }
  return name;
}

// A submission that cannot be graded, named by the argument.
Submission Problem(const std::string& argument, Message problem) {
  return {argument, argument, std::move(problem)};
}

// Why a folder's entry of a wanted name cannot be graded, found without opening it:
// opening a pipe or a device would block or read for ever. Nothing for a regular file,
// also one that a link leads to.
std::optional<Message> Unreadable(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) {
    // A link to nothing or a loop of links: the system's own words say which.
    return MakeMessage<kCannotOpen>(QuotedPath(path.string()), error.message());
  }
  if (fs::is_regular_file(status)) return std::nullopt;
  return MakeMessage<kCannotOpen>(QuotedPath(path.string()),
                                             MakeMessage<kNotRegularFile>());
}

void AddFolder(const std::string& argument, const std::vector<std::string>& extensions,
               std::vector<Submission>& found) {
  std::vector<fs::path> entries;
  std::error_code error;
  fs::recursive_directory_iterator it(argument, fs::directory_options::skip_permission_denied,
                                      error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    const fs::path& path = it->path();
    // Hidden files and folders (".git", editors' back-ups) are no pupil's work.
    if (path.filename().string().starts_with(".")) {
      if (it->is_directory(error)) it.disable_recursion_pending();
      error.clear();
      continue;
    }
    const std::string extension = path.extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    // A folder of that name is searched like any other; every other entry is a pupil's
    // work, whatever it turns out to be, so that none goes missing from the list.
    const bool searched_folder = it->is_directory(error) && !it->is_symlink(error);
    error.clear();
    if (!searched_folder) entries.push_back(path);
  }
  if (error) {
    found.push_back(Problem(argument, MakeMessage<kFolderNotSearched>(error.message())));
    return;
  }
  if (entries.empty()) {
    found.push_back(
        Problem(argument, MakeMessage<kFolderHoldsNoFile>(OrList(extensions))));
    return;
  }
  std::sort(entries.begin(), entries.end());
  const std::string prefix = FolderName(argument);
  for (const fs::path& entry : entries) {
    const std::string inside = entry.lexically_relative(argument).generic_string();
    found.push_back(
        {prefix.empty() ? inside : prefix + "/" + inside, entry.string(), Unreadable(entry)});
  }
}

}  // namespace

std::vector<Submission> FindSubmissions(const Exercise& exercise,
                                        const std::vector<std::string>& arguments) {
  const std::vector<std::string> extensions = exercise.SubmissionExtensions();
  std::vector<Submission> found;
  for (const std::string& argument : arguments) {
    std::error_code error;
    const fs::file_status status = fs::status(argument, error);
    if (fs::is_directory(status)) {
      AddFolder(argument, extensions, found);
    } else if (fs::exists(status)) {
      found.push_back({fs::path(argument).filename().string(), argument});
    } else {
      found.push_back(Problem(argument, MakeMessage<kNotFound>()));
    }
  }
  std::map<std::string, int> uses;
  for (const Submission& s : found) ++uses[s.name];
  for (Submission& s : found) {
    if (uses[s.name] > 1) s.name = s.path;
  }
  return found;
}

}  // namespace tobrin
