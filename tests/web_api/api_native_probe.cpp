// The desktop's side of the web module's test: what the native build does with the same
// files, through the same calls the window's commands make.
//
//   api_native_probe open DATA_DIR FILE            loads FILE into a machine as Open does
//                                                  and prints {"loaded", "error"} as JSON,
//                                                  the error as its text's source and its
//                                                  arguments in English
//   api_native_probe save KIND DATA_DIR FILE OUT   loads FILE, then saves as the window
//                                                  does: KIND program, minzel or micro
//                                                  (OUT.mpc and OUT.nam)
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "files/file_error.h"
#include "files/loading.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/machine_state.h"

namespace {

using tobrin::MachineState;
using tobrin::Message;

nlohmann::json MessageJson(const Message& message) {
  nlohmann::json args = nlohmann::json::array();
  for (const tobrin::MessageArg& arg : message.args) {
    args.push_back(arg.Text() != nullptr ? *arg.Text() : tobrin::EnglishText(*arg.Nested()));
  }
  return {{"id", message.text->English()}, {"args", args}};
}

MachineState StartState(const std::string& data_dir) {
  MachineState state;
  tobrin::PrepareStartState(state);
  tobrin::LoadStandardSet(state, data_dir);
  return state;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "open" && argc == 4) {
    MachineState state = StartState(argv[2]);
    nlohmann::json out = {{"loaded", false}, {"error", nullptr}};
    try {
      out["loaded"] = tobrin::LoadFile(state, argv[3], argv[2]).has_value();
    } catch (const tobrin::FileError& error) {
      out["error"] = MessageJson(error.message());
    }
    std::cout << out.dump() << "\n";
    return 0;
  }
  if (command == "save" && argc == 6) {
    const std::string kind = argv[2];
    MachineState state = StartState(argv[3]);
    tobrin::LoadFile(state, argv[4], argv[3]);
    const std::string out = argv[5];
    if (kind == "program") {
      tobrin::WriteRAMFile(state, out);
    } else if (kind == "minzel") {
      tobrin::WriteMinzelProgram(state, out);
    } else if (kind == "micro") {
      tobrin::WriteMicroCodePair(state, out + ".mpc", out + ".nam");
    } else {
      return 2;
    }
    return 0;
  }
  std::cerr << "usage: api_native_probe open DATA_DIR FILE | save KIND DATA_DIR FILE OUT\n";
  return 2;
}
