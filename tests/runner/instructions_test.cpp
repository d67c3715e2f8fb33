/*
 * Checks the runner's --instructions listing against the micro-code set it describes. For each
 * standard set the JSON listing is parsed, and each instruction's listed cells are compared with
 * the codes in the set as loaded by LoadedSet and with the cells a real macro step reads, which
 * CellsRead records from the sequencer. The terminal form is checked for its fetch header, the
 * order of instructions and unfilled placeholders. An own set shows how instructions that do not
 * return to 000 are reported in both forms.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "files/micro_code_files.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "runner_test_support.h"

namespace tobrin::test {
namespace {

using Json = nlohmann::ordered_json;

// Reads the .mpc and .nam pair of a set from the data directory into a state prepared for a start,
// so a copy of it can be stepped directly.
MachineState LoadedSet(const std::string& base) {
  MachineState state;
  PrepareStartState(state);
  TakeMicroCodeSet(state, ReadMicroCodeSet(DataDir() + "/" + base + ".mpc",
                                           DataDir() + "/" + base + ".nam"));
  return state;
}

// Every cell a macro step reads, in order, as the sequencer reads them.
class CellsRead : public MicroOpObserver {
 public:
  // Only the micro-program address is kept, pushed in call order, so comparing cells checks order
  // as well as content.
  void AfterMicroOp(const MachineState&, int, int, int mpc_address) override {
    cells.push_back(mpc_address);
  }
  std::vector<int> cells;
};

// args must hold "--json": the terminal test erases it to get the text form of the same listing.
struct SetCase {
  const char* base;
  std::vector<std::string> args;
  const char* mode;
  std::vector<std::string> names;  // the instructions the set names, by code
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.base; }

class InstructionsOfStandardSet : public ::testing::TestWithParam<SetCase> {};

// The JSON lists what a macro step of each instruction really reads: the sequencer, run on
// a program of that one instruction, reads the fetch's cells and then the instruction's,
// as many as the count.
TEST_P(InstructionsOfStandardSet, JsonListsWhatAMacroStepExecutes) {
  const SetCase& c = GetParam();
  const RunOutput run = RunRunner(c.args);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Json json = Json::parse(run.out);
  EXPECT_EQ(json.at("mode"), c.mode);
  EXPECT_EQ(json.at("micro_code"), DataDir() + "/" + c.base + ".mpc");
  // The fetch must run on into the instruction, which is why its cells form the start of each
  // instruction's expected sequence.
  EXPECT_EQ(json.at("fetch").at("end"), "enters_instruction");

  const MachineState set = LoadedSet(c.base);
  // The fetch cells come from the JSON, not the set, so a wrong fetch listing also breaks the
  // macro-step comparison below.
  std::vector<int> fetch_cells;
  for (const Json& step : json.at("fetch").at("micro_operations")) {
    fetch_cells.push_back(step.at("address").get<int>());
  }
  std::vector<std::string> names;
  for (const Json& instruction : json.at("instructions")) {
    const int code = instruction.at("code").get<int>();
    names.push_back(instruction.at("name").get<std::string>());
    EXPECT_EQ(instruction.at("end"), "returns") << names.back();

    // LOAD in the standard set, for example: the fetch's 5 cells, then 010 to 013, 9 cells in all.
    std::vector<int> expected = fetch_cells;
    for (const Json& step : instruction.at("micro_operations")) {
      const int address = step.at("address").get<int>();
      expected.push_back(address);
      // The listed code, mnemonic and hint must all match the loaded set at the listed address.
      EXPECT_EQ(step.at("code").get<int>(), set.mpm[address]);
      EXPECT_EQ(step.at("mnemonic"), std::string(OpMnemonic(set.mpm[address])));
      EXPECT_EQ(step.at("hint"), std::string(kMicroOps[set.mpm[address]].hint));
    }
    EXPECT_EQ(instruction.at("micro_operations_with_fetch").get<int>(),
              static_cast<int>(expected.size()));

    // Each instruction runs on a fresh copy of the loaded set, so no instruction sees another's
    // changes; RAM cell 0 holds the instruction with operand 20.
    MachineState machine = set;
    machine.SetRam(0, {code, 20});
    CellsRead read;
    const StepOutcome outcome = MacroStep(machine, read, nullptr);
    EXPECT_FALSE(outcome.Failed()) << names.back();
    // The sequencer must read exactly the listed cells in the listed order.
    EXPECT_EQ(read.cells, expected) << names.back();
  }
  // The JSON lists instructions in code order, which c.names follows.
  EXPECT_EQ(names, c.names);
}

// On the terminal: the fetch, then each instruction with its count and one line per
// micro-operation with its button's hint.
TEST_P(InstructionsOfStandardSet, TerminalShowsEachInstructionWithItsCountAndHints) {
  const SetCase& c = GetParam();
  std::vector<std::string> args = c.args;
  args.erase(std::find(args.begin(), args.end(), "--json"));
  const RunOutput run = RunRunner(args);
  ASSERT_EQ(run.code, 0) << run.err;
  // rfind at position 0 tests a prefix: the output must begin with the fetch line.
  EXPECT_EQ(run.out.rfind("Fetch: 5 micro-operations, up to \"ins->mc\"\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\n    000  pc->ab   Program Counter ->Address Bus\n"), std::string::npos)
      << run.out;
  std::size_t at = 0;
  // Each search starts where the last name was found, so the names must appear in c.names order;
  // the surrounding spaces keep a name from matching inside a longer word.
  for (const std::string& name : c.names) {
    const std::size_t found = run.out.find(" " + name + " ", at);
    ASSERT_NE(found, std::string::npos) << name << " in order in\n" << run.out;
    at = found;
  }
  EXPECT_EQ(run.out.find('%'), std::string::npos) << "a placeholder left unfilled";
}

// The two cases give their flags in different orders, so the listing must not depend on where
// --json or --minzel stands.
INSTANTIATE_TEST_SUITE_P(
    BothModes, InstructionsOfStandardSet,
    ::testing::Values(
        SetCase{"standard",
                {"--instructions", "--json"},
                "tobrin",
                {"LOAD", "STO", "ADD", "SUB", "JMP", "SKZ", "INC", "DEC", "CLR", "HALT"}},
        SetCase{"standard_minzel",
                {"--json", "--minzel", "--instructions"},
                "minzel",
                {"INC", "DEC", "JMP", "TST", "HLT"}}));

// Without --micro the standard set is listed.
TEST(Instructions, TerminalLinesOfOneInstruction) {
  const RunOutput run = RunRunner({"--instructions"});
  ASSERT_EQ(run.code, 0) << run.err;
  // LOAD: the fetch's five and its own four; names padded to the longest ("LOAD", "HALT").
  EXPECT_NE(run.out.find("\n01 LOAD  9 micro-operations with the fetch\n"
                         "    010  ins->ab  Command Register -> Address Bus\n"
                         "    011  ram->db  RAM -> Data Bus\n"
                         "    012  db->acc  Data Bus -> ALU\n"
                         "    013  mc:=0    Reset Micro Program Counter\n"),
            std::string::npos)
      << run.out;
  // "stopp" has no hint of its own: its line ends with the mnemonic.
  EXPECT_NE(run.out.find("\n10 HALT  7 micro-operations with the fetch\n    100  stopp\n"),
            std::string::npos)
      << run.out;
}

class InstructionsOfOwnSet : public RunnerFilesTest {};

// Micro code that would fail a run is listed, saying how it ends.
TEST_F(InstructionsOfOwnSet, SaysHowAnInstructionThatDoesNotReturnEnds) {
  // Pairs are address and code, then code and name. Counts follow: AGAIN is 5 fetch cells plus 010
  // and 011, 7; INDIRECT is 5 plus 020 to 023, 9; PAST is 5 plus 190 to 199, 15.
  const std::string mpc = WriteMicroCode(
      "own", {{10, 16}, {11, 5}, {20, 4}, {21, 2}, {22, 3}, {23, 5}, {190, 16}},
      {{1, "AGAIN"}, {2, "INDIRECT"}, {19, "PAST"}});
  const RunOutput text = RunRunner({"--instructions", "--micro", mpc});
  ASSERT_EQ(text.code, 0) << text.err;
  for (const char* line :
       {"\n01 AGAIN     never ends: \"ins->mc\" starts this instruction again after 7 "
        "micro-operations with the fetch\n",
        "\n02 INDIRECT  at least 9 micro-operations with the fetch: \"ins->mc\" goes on in the "
        "instruction it loaded into the command register\n",
        "\n19 PAST      runs past address 199 after 15 micro-operations with the fetch, without "
        "returning to 000\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\nin\n" << text.out;
  }
  const RunOutput json = RunRunner({"--instructions", "--json", "--micro", mpc});
  ASSERT_EQ(json.code, 0) << json.err;
  std::vector<std::string> ends;
  const Json listed = Json::parse(json.out);
  for (const Json& instruction : listed.at("instructions")) {
    ends.push_back(instruction.at("end").get<std::string>());
  }
  // The JSON gives the same three endings in code order, 1, 2, 19.
  EXPECT_EQ(ends, (std::vector<std::string>{"restarts", "loads_another", "runs_past_end"}));
}

}  // namespace
}  // namespace tobrin::test
