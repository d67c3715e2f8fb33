/*
 * Tests loading and saving the two program formats that fill the 1000 RAM cells, each a CellValue
 * of an operation part and a number part. A RAM file must have 1000 lines, each one whole number
 * from 0 to 19999; the tests expect operation = value / 1000 and number = value % 1000. A Minzel
 * program is read by columns, may be shorter, and leaves later cells alone. Every load reads the
 * whole file before TakeRam applies it, so a rejected file changes no cell. The last part checks
 * ProgramLength and why MinzelProgramRefusal refuses a state as a Minzel program.
 */
#include "files/program_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files_test_support.h"
#include "machine/machine_state.h"
#include "message_printing.h"

namespace tobrin {
namespace {

using testing::FileErrorOf;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// A value none of the fixtures contains, so a cell still holding it was not written by the load.
constexpr CellValue kOld{7, 777};

MachineState StateFilledWith(CellValue cell) {
  MachineState state;
  for (int a = 0; a < kRamSize; ++a) state.SetRam(a, cell);
  return state;
}

// What the window does with a file: read it whole, then take it.
void LoadRAMFile(MachineState& state, const std::string& path) {
  TakeRam(state, ReadRAMFile(path));
}
void LoadMinzelProgram(MachineState& state, const std::string& path) {
  // The Minzel reader starts from the current RAM, given by RamOf, which is why cells past the
  // program's end keep their values.
  TakeRam(state, ReadMinzelProgram(RamOf(state), path));
}

// `count` lines of the same text, CR LF ended.
std::string Repeated(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

class ProgramFile : public ::testing::Test {
 protected:
  // The name defaults to prog.ram; the Minzel tests pass a .mma name, but each loader is called
  // directly rather than picked by extension.
  std::string Fixture(const std::string& bytes, const std::string& name = "prog.ram") {
    const std::string path = dir_.File(name);
    WriteBytes(path, bytes);
    return path;
  }

  TempDir dir_;
  MachineState state_ = StateFilledWith(kOld);
};

// ---- RAM files

struct RamLineCase {
  const char* name;
  std::string line;
  CellValue cell;
};
void PrintTo(const RamLineCase& c, std::ostream* out) {
  *out << c.name;
}

class RamLineRead : public ProgramFile, public ::testing::WithParamInterface<RamLineCase> {};

TEST_P(RamLineRead, GivesTheCell) {
  // The tested line plus 999 lines of 000 make the 1000 lines a RAM file needs, so cell 1 must
  // read as zero.
  LoadRAMFile(state_, Fixture(GetParam().line + "\r\n" + Repeated("000", 999)));
  EXPECT_EQ(state_.Ram(0), GetParam().cell);
  EXPECT_EQ(state_.Ram(1), (CellValue{0, 0}));
}

// Leading blanks, a tab and a plus sign are accepted; 1000 splits into operation 1 and number 0,
// and -0 is taken as 0.
INSTANTIATE_TEST_SUITE_P(ProgramFiles, RamLineRead,
                         ::testing::Values(RamLineCase{"LeadingZeros", "007", {0, 7}},
                                           RamLineCase{"Largest", "19999", {19, 999}},
                                           RamLineCase{"Instruction", "1005", {1, 5}},
                                           RamLineCase{"TwoDigitOperation", "12040", {12, 40}},
                                           RamLineCase{"ThousandIsOneAndZero", "1000", {1, 0}},
                                           RamLineCase{"LeadingBlanks", "   42", {0, 42}},
                                           RamLineCase{"LeadingTab", "\t42", {0, 42}},
                                           RamLineCase{"PlusSign", "+42", {0, 42}},
                                           RamLineCase{"MinusZero", "-0", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RamLineErrorCase {
  const char* name;
  std::string line;
  const char* message;  // after "<path>, line 1: "
};
void PrintTo(const RamLineErrorCase& c, std::ostream* out) {
  *out << c.name;
}

class RamLineRejected : public ProgramFile,
                        public ::testing::WithParamInterface<RamLineErrorCase> {};

TEST_P(RamLineRejected, NamesLineAndTextAndChangesNoCell) {
  const std::string path = Fixture(GetParam().line + "\r\n" + Repeated("000", 999));
  EXPECT_EQ(FileErrorOf([&] { LoadRAMFile(state_, path); }),
            path + ", line 1: " + GetParam().message);
  EXPECT_EQ(state_.Ram(0), kOld);
  EXPECT_EQ(state_.Ram(1), kOld);
}

// Only leading white space is allowed, so a blank after the digits fails. Range errors print the
// value without quotes, even 99999999999, which is beyond any int, and quoted text is cut to 40
// characters.
INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, RamLineRejected,
    ::testing::Values(
        RamLineErrorCase{"BlankAfterNumber", "42 ", "\"42 \" is not a valid integer."},
        RamLineErrorCase{"Letters", "4x2", "\"4x2\" is not a valid integer."},
        RamLineErrorCase{"OnlyBlanks", "   ", "\"   \" is not a valid integer."},
        RamLineErrorCase{"Empty", "", "an empty line is not a valid integer."},
        RamLineErrorCase{"AboveTheLargestCell", "25000",
                         "25000 is outside the range of a memory cell (0 to 19999)."},
        RamLineErrorCase{"JustAbove", "  20000",
                         "20000 is outside the range of a memory cell (0 to 19999)."},
        RamLineErrorCase{"Negative", "-1",
                         "-1 is outside the range of a memory cell (0 to 19999)."},
        RamLineErrorCase{"BeyondAnyInteger", "99999999999",
                         "99999999999 is outside the range of a memory cell (0 to 19999)."},
        RamLineErrorCase{"LongGarbageCutShort", std::string(100, 'z') + "1",
                         "\"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\" is not a valid "
                         "integer."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFile, RejectedLineChangesNoCell) {
  const std::string path = Fixture(Repeated("1005", 11) + "25000\r\n" + Repeated("000", 988));
  EXPECT_EQ(FileErrorOf([&] { LoadRAMFile(state_, path); }),
            path + ", line 12: 25000 is outside the range of a memory cell (0 to 19999).");
  for (int a = 0; a < kRamSize; ++a) EXPECT_EQ(state_.Ram(a), kOld) << a;
}

TEST_F(ProgramFile, FileOf999LinesFailsOnTheMissingLineAndChangesNoCell) {
  // A 999-line file is one line short; the error names the first missing line, 1000.
  const std::string path = Fixture(Repeated("2003", 999));
  EXPECT_EQ(FileErrorOf([&] { LoadRAMFile(state_, path); }),
            path + ", line 1000: the file ends before this line; a RAM file has 1000 lines.");
  for (int a = 0; a < kRamSize; ++a) EXPECT_EQ(state_.Ram(a), kOld) << a;
}

TEST_F(ProgramFile, CtrlZEndsARamFileEarly) {
  const std::string path = Fixture(Repeated("001", 500) + "\x1a" + Repeated("001", 500));
  EXPECT_EQ(FileErrorOf([&] { LoadRAMFile(state_, path); }),
            path + ", line 501: the file ends before this line; a RAM file has 1000 lines.");
}

TEST_F(ProgramFile, LinesAfterTheThousandthAreNotRead) {
  // The 1000 lines fill the RAM; the garbage line and the Ctrl-Z after them are not parsed.
  LoadRAMFile(state_, Fixture(Repeated("001", 1000) + "garbage\r\n\x1a"));
  EXPECT_EQ(state_.Ram(999), (CellValue{0, 1}));
}

TEST_F(ProgramFile, RamFileWithLfOrCrEndsAndNoFinalEnd) {
  std::string lf, cr;
  for (int a = 0; a < kRamSize; ++a) {
    lf += std::to_string(a) + (a < 999 ? "\n" : "");
    // lf holds 0 to 999 with no end after the last line, and cr holds 19000 to 19999, so cell 0
    // becomes operation 19 and number 0.
    cr += std::to_string(a + 19000) + "\r";
  }
  LoadRAMFile(state_, Fixture(lf));
  EXPECT_EQ(state_.Ram(999), (CellValue{0, 999}));
  LoadRAMFile(state_, Fixture(cr));
  EXPECT_EQ(state_.Ram(0), (CellValue{19, 0}));
  EXPECT_EQ(state_.Ram(999), (CellValue{19, 999}));
}

TEST_F(ProgramFile, MissingFileNamesIt) {
  const std::string path = dir_.File("gone.ram");
  EXPECT_EQ(FileErrorOf([&] { LoadRAMFile(state_, path); }),
            "Cannot open \"" + path + "\": No such file or directory");
}

TEST_F(ProgramFile, RamFileRoundTripIsExact) {
  MachineState written;
  // 7919 spreads the values over 0 to 19999; cells 0 to 4 are then set to the edge cases whose
  // text is checked below.
  for (int a = 0; a < kRamSize; ++a) written.SetRam(a, CellValue::FromValue((a * 7919) % 20000));
  written.SetRam(0, {0, 0});
  written.SetRam(1, {0, 7});
  written.SetRam(2, {1, 5});
  written.SetRam(3, {12, 40});
  written.SetRam(4, {19, 999});
  const std::string path = dir_.File("round.ram");
  WriteRAMFile(written, path);

  const std::string bytes = ReadBytes(path);
  // Values below 1000 are written with at least three digits, so 0 is 000 and 7 is 007, and larger
  // values are written as plain numbers.
  EXPECT_EQ(bytes.substr(0, 30), "000\r\n007\r\n1005\r\n12040\r\n19999\r\n");
  EXPECT_EQ(bytes, RAMFileText(written));

  LoadRAMFile(state_, path);
  // Comparing ram_hi and ram_lo checks both parts of all 1000 cells at once.
  EXPECT_EQ(state_.ram_hi, written.ram_hi);
  EXPECT_EQ(state_.ram_lo, written.ram_lo);
}

// ---- Minzel machine programs

struct MinzelLineCase {
  const char* name;
  std::string line;
  CellValue cell;
};
void PrintTo(const MinzelLineCase& c, std::ostream* out) {
  *out << c.name;
}

class MinzelLineRead : public ProgramFile, public ::testing::WithParamInterface<MinzelLineCase> {};

TEST_P(MinzelLineRead, GivesTheCell) {
  // Only line one is written, so cell 1 must keep kOld.
  LoadMinzelProgram(state_, Fixture(GetParam().line + "\r\n", "prog.mma"));
  EXPECT_EQ(state_.Ram(0), GetParam().cell);
  EXPECT_EQ(state_.Ram(1), kOld);
}

// Column 1 is the operation: a digit gives it, while a blank, tab or letter gives 0. Columns 2 to
// 5 are the number, read after blanks and an optional plus; a blank after the digits, a letter or
// a minus makes the whole number 0, and columns from 6 on are ignored. 1234 becomes 234, and a
// lone digit is an operation with number 0.
INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, MinzelLineRead,
    ::testing::Values(MinzelLineCase{"Instruction", "30012", {3, 12}},
                      MinzelLineCase{"NumberWithBlankColumnOne", "   12", {0, 12}},
                      MinzelLineCase{"BlankBeforeTheAddress", "3 12", {3, 12}},
                      MinzelLineCase{"LoneDigit", "5", {5, 0}},
                      MinzelLineCase{"NineIsADigit", "9", {9, 0}},
                      MinzelLineCase{"LetterInColumnOne", "x0012", {0, 12}},
                      MinzelLineCase{"ThousandsReduced", "31234", {3, 234}},
                      MinzelLineCase{"ZeroWritten", "    0", {0, 0}},
                      MinzelLineCase{"ColumnsFromSixIgnored", "30012 load 12", {3, 12}},
                      MinzelLineCase{"PlusSign", "3+012", {3, 12}},
                      MinzelLineCase{"TabBeforeTheNumber", "\t  12", {0, 12}},
                      MinzelLineCase{"BlankAfterTheDigits", "3 12 ", {3, 0}},
                      MinzelLineCase{"LetterInTheNumber", "30a12", {3, 0}},
                      MinzelLineCase{"NegativeCountsAsNoNumber", "3 -12", {3, 0}},
                      MinzelLineCase{"NegativeInFourColumns", "0-999", {0, 0}},
                      MinzelLineCase{"EmptyLine", "", {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFile, ShortMinzelProgramLeavesTheLaterCells) {
  // Ten lines fill cells 0 to 9 and cells from 10 on keep kOld, whereas a short RAM file is
  // rejected.
  LoadMinzelProgram(state_, Fixture(Repeated("10005", 10), "prog.mma"));
  for (int a = 0; a < 10; ++a) EXPECT_EQ(state_.Ram(a), (CellValue{1, 5})) << a;
  for (int a = 10; a < kRamSize; ++a) EXPECT_EQ(state_.Ram(a), kOld) << a;
}

TEST_F(ProgramFile, CommentLinesTakeAnAddressAndChangeNothing) {
  LoadMinzelProgram(state_, Fixture(";1234 load\r\n;\r\n30012\r\n;x\n40005", "prog.mma"));
  EXPECT_EQ(state_.Ram(0), kOld);
  EXPECT_EQ(state_.Ram(1), kOld);
  EXPECT_EQ(state_.Ram(2), (CellValue{3, 12}));
  EXPECT_EQ(state_.Ram(3), kOld);
  EXPECT_EQ(state_.Ram(4), (CellValue{4, 5}));
  EXPECT_EQ(state_.Ram(5), kOld);
}

TEST_F(ProgramFile, EmptyLinesInAMinzelProgramGiveZeroCells) {
  // An empty line, unlike a comment, writes a zero cell; the final CR LF starts no fifth line, so
  // cell 4 keeps kOld.
  LoadMinzelProgram(state_, Fixture("30012\r\n\r\n40005\r\n\r\n", "prog.mma"));
  EXPECT_EQ(state_.Ram(0), (CellValue{3, 12}));
  EXPECT_EQ(state_.Ram(1), (CellValue{0, 0}));
  EXPECT_EQ(state_.Ram(2), (CellValue{4, 5}));
  EXPECT_EQ(state_.Ram(3), (CellValue{0, 0}));
  EXPECT_EQ(state_.Ram(4), kOld);
}

TEST_F(ProgramFile, MinzelLinesPastCell999AreIgnored) {
  // The five extra lines would be cells 1000 to 1004, and they raise no error.
  LoadMinzelProgram(state_, Fixture(Repeated("10001", 1000) + Repeated("50005", 5), "big.mma"));
  for (int a = 0; a < kRamSize; ++a) EXPECT_EQ(state_.Ram(a), (CellValue{1, 1})) << a;
}

TEST_F(ProgramFile, MissingMinzelProgramNamesIt) {
  const std::string path = dir_.File("gone.mma");
  EXPECT_EQ(FileErrorOf([&] { LoadMinzelProgram(state_, path); }),
            "Cannot open \"" + path + "\": No such file or directory");
}

TEST(MinzelProgramText, OneLinePerCellUpToTheProgramLength) {
  MachineState state;
  state.SetRam(0, {3, 12});
  state.SetRam(1, {0, 12});
  state.SetRam(3, {5, 63});
  state.SetRam(4, {0, 255});
  // Each cell up to the program length becomes a five-column line. With an operation, its digit
  // comes first and then the number as four zero-padded digits; with operation 0, a blank comes
  // first and the number is right-aligned. Cell 2 is zero inside the program, so it is still
  // written.
  EXPECT_EQ(MinzelProgramText(state), "30012\r\n   12\r\n    0\r\n50063\r\n  255\r\n");
}

TEST(MinzelProgramText, EmptyRamIsOneLine) {
  // ProgramLength is at least 1, so even an empty RAM gives one line.
  EXPECT_EQ(MinzelProgramText(MachineState{}), "    0\r\n");
}

TEST(MinzelProgramText, ProgramEndingAtCell63HasSixtyFourLines) {
  MachineState state;
  state.SetRam(63, {0, 1});
  const std::string text = MinzelProgramText(state);
  // Every line is five characters plus CR LF, 7 bytes, so 64 lines are 448 bytes.
  EXPECT_EQ(text.size(), 64u * 7);
  EXPECT_EQ(text.substr(text.size() - 7), "    1\r\n");
}

TEST_F(ProgramFile, MinzelRoundTripGivesBackTheProgramCells) {
  MachineState written;
  for (int a = 0; a < 64; ++a) {
    const int hi = a % 6;
    // Operations 0 to 5, addresses below 64 and numbers below 256 stay inside the Minzel limits,
    // so the text reads back to the same cells; cell 63 then takes the largest address, 63.
    written.SetRam(a, {hi, hi > 0 ? (a * 11) % 64 : (a * 37) % 256});
  }
  written.SetRam(63, {2, 63});
  const std::string path = dir_.File("round.mma");
  WriteMinzelProgram(written, path);
  EXPECT_EQ(ReadBytes(path), MinzelProgramText(written));

  LoadMinzelProgram(state_, path);
  for (int a = 0; a < 64; ++a) EXPECT_EQ(state_.Ram(a), written.Ram(a)) << a;
  // The 64-line file leaves cell 64 untouched.
  EXPECT_EQ(state_.Ram(64), kOld);
}

// ---- Program length, export check and kind of file

struct CellsCase {
  const char* name;
  std::vector<std::pair<int, CellValue>> cells;  // address and value, the rest 0
  int length;
  const MessageText* refusal;  // nullptr when the program fits
};
void PrintTo(const CellsCase& c, std::ostream* out) {
  *out << c.name;
}

class ProgramChecks : public ::testing::TestWithParam<CellsCase> {};

TEST_P(ProgramChecks, LengthAndMinzelCheck) {
  MachineState state;
  for (const auto& [address, cell] : GetParam().cells) state.SetRam(address, cell);
  // The length counts up to the last cell whose operation or number part is non-zero, and is never
  // less than 1.
  EXPECT_EQ(ProgramLength(state), GetParam().length);
  const std::optional<Message> refusal = MinzelProgramRefusal(state);
  if (GetParam().refusal == nullptr) {
    EXPECT_EQ(refusal, std::nullopt);
  } else {
    // The expected refusal is the message text with an empty second field.
    EXPECT_EQ(refusal, (Message{GetParam().refusal, {}}));
  }
}

// More than 64 cells is refused as too long, and that wins over a too-large cell. Otherwise every
// cell must keep the operation at most 5, the number at most 255 with operation 0, and the address
// at most 63 with an operation. {1, 0} at cell 9 still counts toward the length.
INSTANTIATE_TEST_SUITE_P(
    ProgramFiles, ProgramChecks,
    ::testing::Values(
        CellsCase{"EmptyRam", {}, 1, nullptr},
        CellsCase{"OnlyCellZero", {{0, {0, 1}}}, 1, nullptr},
        CellsCase{"OperationPartAlone", {{9, {1, 0}}}, 10, nullptr},
        CellsCase{"EndsAt63", {{63, {5, 63}}}, 64, nullptr},
        CellsCase{"EndsAt64", {{64, {0, 1}}}, 65, &kMinzelTooLong},
        CellsCase{"TooLongWinsOverBadCells", {{0, {19, 999}}, {64, {0, 1}}}, 65, &kMinzelTooLong},
        CellsCase{"LastCell", {{999, {0, 1}}}, 1000, &kMinzelTooLong},
        CellsCase{"OperationSix", {{5, {6, 0}}}, 6, &kMinzelTooLarge},
        CellsCase{"Number255", {{0, {0, 255}}}, 1, nullptr},
        CellsCase{"Number256", {{0, {0, 256}}}, 1, &kMinzelTooLarge},
        CellsCase{"Address63", {{0, {1, 63}}}, 1, nullptr},
        CellsCase{"Address64", {{0, {1, 64}}}, 1, &kMinzelTooLarge},
        CellsCase{"BadCellBeforeTheEnd", {{2, {0, 300}}, {40, {1, 1}}}, 41, &kMinzelTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrin
