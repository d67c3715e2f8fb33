/*
 * Turns graded submissions into four reports: a translated table for the terminal, and CSV, JSON
 * and JUnit XML texts for programs to read. Each report takes the exercise and the list of
 * SubmissionResult, and finds a result's case in the exercise through the case's case_index.
 * CheckText and CaseFailureText put one unmet check, or a failed case, into a single line, and
 * both the terminal table and the JUnit failures build on them. CSV and JSON carry error messages
 * in English. Text from pupils' and teachers' files passes through PrintableText, ValidUtf8Text or
 * XmlText before it is written.
 */
#include "app/grade_reports.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "files/printable_text.h"
#include "machine/csv_field.h"
#include "machine/machine_state.h"
#include "translations/translator.h"

namespace tobrin {
namespace {

using Json = nlohmann::ordered_json;

// The files a program reads after grading are written in English, whatever the
// terminal's language; nothing for no error.
std::string EnglishOf(const std::optional<Message>& error) {
  // An empty optional gives an empty string, which the CSV writes as an empty error field.
  return error ? EnglishText(*error) : std::string();
}

// Names longer than this are cut in the terminal table; the reports keep them whole.
constexpr std::size_t kShownNameChars = 40;

// Pads with zeros to at least three digits, so 32 gives "032"; a 16-byte buffer holds any int with
// its sign.
std::string Address(int address) {
  char text[16];
  std::snprintf(text, sizeof text, "%3.3d", address);
  return text;
}

// The number is printed as given, while the hi and lo pair comes from the value clamped to
// 0..kMaxValue; the header's example of this form is "42 (00 042)".
std::string Word(std::int64_t value) {
  const CellValue word =
      CellValue::FromValue(static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxValue)));
  char text[48];
  std::snprintf(text, sizeof text, "%lld (%2.2d %3.3d)", static_cast<long long>(value), word.hi,
                word.lo);
  return text;
}

// What a case took, e.g. "203/25": micro-operations and instructions; "-" when it did
// not run.
std::string Counts(const CaseResult& c) {
  if (c.outcome == CaseOutcome::kNotRun) return "-";
  return std::to_string(c.micro_steps) + "/" + std::to_string(c.instructions);
}

// PrintableText is valid UTF-8: every byte but a continuation byte starts a character.
std::size_t CharacterCount(std::string_view utf8) {
  // Counts every byte that is not of the form 10xxxxxx, so "é", the two bytes C3 A9, counts once.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(std::string text, std::size_t width) {
  // Pads by characters, not bytes, so names with letters past ASCII line up; text that is already
  // as wide or wider comes back unchanged, never cut.
  if (const std::size_t chars = CharacterCount(text); chars < width) text.append(width - chars, ' ');
  return text;
}

std::string Points(int points) {
  // The singular has its own text so that a translation can word it apart from the plural.
  return points == 1 ? Tr("Runner", "1 point")
                     : Fill(Tr("Runner", "%1 points"), {std::to_string(points)});
}

int MaxPoints(const Exercise& exercise) { return exercise.MaxPoints(); }

int PassedCount(const std::vector<SubmissionResult>& results) {
  return static_cast<int>(std::count_if(results.begin(), results.end(),
                                        [](const SubmissionResult& r) { return r.passed(); }));
}

}  // namespace

// The three cost checks read as "took N, at most M"; the pc check shows both addresses in three
// digits, the cell check shows its address and both words, and every other kind of check falls
// through to the last line, which reads as the accumulator.
std::string CheckText(const CheckedValue& check) {
  const std::string got = std::to_string(check.got);
  const std::string at_most = std::to_string(check.expected);
  switch (check.where) {
    case CheckedValue::Where::kMicroSteps:
      return Fill(Tr("Runner", "took %1 micro-operations, at most %2"), {got, at_most});
    case CheckedValue::Where::kInstructions:
      return Fill(Tr("Runner", "took %1 instructions, at most %2"), {got, at_most});
    case CheckedValue::Where::kMicroStepsPerInstruction:
      return Fill(Tr("Runner", "a recorded instruction took %1 micro-operations, at most %2"),
                  {got, at_most});
    default:
      break;
  }
  if (check.where == CheckedValue::Where::kPc) {
    return Fill(Tr("Runner", "pc expected %1, got %2"),
                {Address(static_cast<int>(check.expected)), Address(static_cast<int>(check.got))});
  }
  if (check.where == CheckedValue::Where::kCell) {
    return Fill(Tr("Runner", "cell %1 expected %2, got %3"),
                {Address(check.address), Word(check.expected), Word(check.got)});
  }
  return Fill(Tr("Runner", "acc expected %1, got %2"), {Word(check.expected), Word(check.got)});
}

std::string CaseFailureText(const CaseResult& result) {
  // The outcomes that end the machine, and kNotRun, give the case's own error translated, or
  // nothing when it has none; only kWrong reaches the checks below.
  switch (result.outcome) {
    case CaseOutcome::kPassed:
      return "";
    case CaseOutcome::kStepLimit:
    case CaseOutcome::kMicroCodeError:
    case CaseOutcome::kNotRun:
      return result.error ? TranslatedText(*result.error) : std::string();
    case CaseOutcome::kWrong:
      break;
  }
  std::string text;
  int others = 0;
  // Keeps the text of the first unmet check and counts the rest: with three unmet checks the line
  // is the first one's text followed by "(and 2 more)".
  for (const CheckedValue& check : result.checks) {
    if (check.met()) continue;
    if (text.empty()) {
      text = CheckText(check);
    } else {
      ++others;
    }
  }
  if (others > 0) text = Fill(Tr("Runner", "%1 (and %2 more)"), {text, std::to_string(others)});
  return text;
}

void PrintGradeTable(const Exercise& exercise, const std::vector<SubmissionResult>& results,
                     std::ostream& out) {
  const std::size_t cases = exercise.cases.size();
  const std::string submission_count =
      results.size() == 1 ? Tr("Runner", "1 submission")
                          : Fill(Tr("Runner", "%1 submissions"), {std::to_string(results.size())});
  const std::string case_count =
      cases == 1 ? Tr("Runner", "1 case") : Fill(Tr("Runner", "%1 cases"), {std::to_string(cases)});
  out << Fill(Tr("Runner", "%1: %2, %3, %4"), {PrintableText(exercise.title), submission_count,
                                                 case_count, Points(MaxPoints(exercise))})
      << "\n\n";

  // names is filled once, indexed like results, so both tables and the failure list show each name
  // cut in the same way.
  std::vector<std::string> names;
  const std::string submission_heading = Tr("Runner", "submission");
  // The name column is as wide as the widest shown name or the heading, counted in characters.
  std::size_t name_width = CharacterCount(submission_heading);
  for (const SubmissionResult& r : results) {
    names.push_back(PrintableText(r.submission.name, kShownNameChars));
    name_width = std::max(name_width, CharacterCount(names.back()));
  }
  // Each case column is wide enough for the largest case number and for the mark of kWrong,
  // measured in bytes; with 12 cases and a five-byte mark it is five wide.
  const std::size_t column = std::max<std::size_t>(std::to_string(cases).size(), WordsFor(CaseOutcome::kWrong).mark.size());

  out << Padded(submission_heading, name_width);
  for (std::size_t i = 0; i < cases; ++i) out << "  " << Padded(std::to_string(i + 1), column);
  out << "  " << Tr("Runner", "points") << "\n";
  const std::string max_points = std::to_string(MaxPoints(exercise));
  for (std::size_t s = 0; s < results.size(); ++s) {
    out << Padded(names[s], name_width);
    // The marks come from the result's own case list, while the heading numbers come from the
    // exercise.
    for (const CaseResult& c : results[s].cases) {
      out << "  " << Padded(std::string(WordsFor(c.outcome).mark), column);
    }
    out << "  " << results[s].points << "/" << max_points << "\n";
  }

  // What each case took, in a table of the same shape.
  std::size_t counts_column = column;
  // Counts are ASCII digits and a slash, so their byte length is their width; the column starts at
  // the width of the mark column and grows to the longest count, e.g. "203/25" makes it six wide.
  for (const SubmissionResult& r : results) {
    for (const CaseResult& c : r.cases) counts_column = std::max(counts_column, Counts(c).size());
  }
  out << "\n" << Tr("Runner", "micro-operations/instructions:") << "\n";
  out << Padded(submission_heading, name_width);
  for (std::size_t i = 0; i < cases; ++i) out << "  " << Padded(std::to_string(i + 1), counts_column);
  out << "\n";
  for (std::size_t s = 0; s < results.size(); ++s) {
    out << Padded(names[s], name_width);
    for (const CaseResult& c : results[s].cases) out << "  " << Padded(Counts(c), counts_column);
    out << "\n";
  }

  out << "\n" << Tr("Runner", "cases:") << "\n";
  for (std::size_t i = 0; i < cases; ++i) {
    const ExerciseCase& c = exercise.cases[i];
    // Case numbers are padded to four characters, so the case names start in one column as long as
    // no number has more than three digits.
    out << Padded(std::to_string(i + 1), 4)
        << Fill(c.hidden ? Tr("Runner", "%1 (%2, hidden)") : Tr("Runner", "%1 (%2)"),
                {PrintableText(c.name), Points(c.points)})
        << "\n";
  }
  out << Tr("Runner", "marks: ok passed, wrong a value not as expected, steps no halt within the "
                      "step limit, error the micro code failed, - not run")
      << "\n";

  // The heading is printed only before the first failed submission, so when every submission
  // passes there is no failed section.
  bool heading = false;
  for (std::size_t s = 0; s < results.size(); ++s) {
    const SubmissionResult& r = results[s];
    if (r.passed()) continue;
    if (!heading) out << "\n" << Tr("Runner", "failed:") << "\n";
    heading = true;
    out << names[s] << ":";
    // A submission that could not be graded at all gets one line with its reason and no lines for
    // its cases.
    if (r.error) {
      const std::string why = TranslatedText(*r.error);
      out << " " << Fill(Tr("Runner", "not graded: %1"), {PrintableText(why)}) << "\n";
      continue;
    }
    out << "\n";
    for (const CaseResult& c : r.cases) {
      if (c.outcome == CaseOutcome::kPassed) continue;
      // Cases are numbered from 1, as in the table's columns, and each name is looked up in the
      // exercise through case_index.
      out << "  "
          << Fill(Tr("Runner", "case %1 \"%2\": %3: %4"),
                  {std::to_string(c.case_index + 1), PrintableText(exercise.cases[c.case_index].name),
                   CaseOutcomeName(c.outcome), PrintableText(CaseFailureText(c))})
          << "\n";
    }
  }
  out << "\n"
      << Fill(Tr("Runner", "passed: %1 of %2"),
              {std::to_string(PassedCount(results)), std::to_string(results.size())})
      << "\n";
}

namespace {

// A text from outside as a field of the grade table.
std::string CsvText(std::string_view text) {
  // Outside text is made printable first, then CsvField quotes it where the header's rules need
  // it.
  return CsvField(PrintableText(text), CsvBlanks::kAsWritten);
}

}  // namespace

std::string GradeCsv(const Exercise& exercise, const std::vector<SubmissionResult>& results) {
  std::string csv;
  // Joins the fields of one row with commas and ends the row with CR LF; the fields must already
  // be quoted, which is why every text from outside goes through CsvText first.
  const auto row = [&csv](const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += fields[i];
    }
    csv += "\r\n";
  };
  std::vector<std::string> header{"submission", "path"};
  for (const ExerciseCase& c : exercise.cases) header.push_back(CsvText(c.name));
  for (const char* name : {"points", "max_points", "passed", "error"}) header.push_back(name);
  // What each case took, after the columns that were there before them.
  for (const ExerciseCase& c : exercise.cases) {
    // Two columns per case follow the error column, each named after its case, e.g. a case "sum"
    // gives "sum: micro_steps" and "sum: instructions".
    header.push_back(CsvText(c.name + ": micro_steps"));
    header.push_back(CsvText(c.name + ": instructions"));
  }
  row(header);
  const std::string max_points = std::to_string(MaxPoints(exercise));
  for (const SubmissionResult& r : results) {
    std::vector<std::string> fields{CsvText(r.submission.name),
                                    CsvText(r.submission.path)};
    for (const CaseResult& c : r.cases) fields.emplace_back(CaseOutcomeName(c.outcome));
    fields.push_back(std::to_string(r.points));
    fields.push_back(max_points);
    fields.push_back(r.passed() ? "yes" : "no");
    fields.push_back(CsvText(EnglishOf(r.error)));
    for (const CaseResult& c : r.cases) {
      // A case that did not run leaves both count fields empty rather than 0, so a reader can tell
      // a case that was not run from one that took nothing.
      const bool ran = c.outcome != CaseOutcome::kNotRun;
      fields.push_back(ran ? std::to_string(c.micro_steps) : "");
      fields.push_back(ran ? std::to_string(c.instructions) : "");
    }
    row(fields);
  }
  return csv;
}

std::string GradeJson(const Exercise& exercise, const std::vector<SubmissionResult>& results) {
  // ordered_json keeps keys in the order they are set, so the document reads exercise,
  // submissions, passed, failed.
  Json json;
  Json& about = json["exercise"];
  about["file"] = ValidUtf8Text(exercise.path);
  about["title"] = ValidUtf8Text(exercise.title);
  about["task"] = ValidUtf8Text(exercise.task);
  about["kind"] = ExerciseKindName(exercise.kind);
  about["mode"] = ExerciseModeName(exercise.minzel_mode);
  about["max_points"] = MaxPoints(exercise);
  // Binding a reference to the array just stored lets the loop fill it in place inside json.
  Json& case_list = about["cases"] = Json::array();
  for (const ExerciseCase& c : exercise.cases) {
    case_list.push_back({{"name", ValidUtf8Text(c.name)},
                         {"points", c.points},
                         {"hidden", c.hidden},
                         {"max_steps", c.max_steps}});
  }

  Json& submissions = json["submissions"] = Json::array();
  for (const SubmissionResult& r : results) {
    Json entry;
    entry["name"] = ValidUtf8Text(r.submission.name);
    entry["path"] = ValidUtf8Text(r.submission.path);
    entry["passed"] = r.passed();
    entry["points"] = r.points;
    entry["max_points"] = MaxPoints(exercise);
    // The error key is set only when the submission has an error.
    if (r.error) entry["error"] = ValidUtf8Text(EnglishText(*r.error));
    Json& cases = entry["cases"] = Json::array();
    for (const CaseResult& c : r.cases) {
      const ExerciseCase& exercise_case = exercise.cases[c.case_index];
      Json one;
      one["name"] = ValidUtf8Text(exercise_case.name);
      one["outcome"] = CaseOutcomeName(c.outcome);
      one["points"] = c.points;
      one["max_points"] = exercise_case.points;
      one["steps"] = c.steps;
      one["micro_steps"] = c.micro_steps;
      one["instructions"] = c.instructions;
      if (c.error) one["error"] = ValidUtf8Text(EnglishText(*c.error));
      Json& checks = one["checks"] = Json::array();
      for (const CheckedValue& v : c.checks) {
        Json check;
        check["what"] = WhereName(v.where);
        if (v.where == CheckedValue::Where::kCell) check["address"] = v.address;
        // A cost check names its bound at_most and any other check names it expected, as the help
        // text describes.
        check[v.IsCost() ? "at_most" : "expected"] = v.expected;
        check["got"] = v.got;
        check["met"] = v.met();
        checks.push_back(std::move(check));
      }
      cases.push_back(std::move(one));
    }
    submissions.push_back(std::move(entry));
  }
  json["passed"] = PassedCount(results);
  // failed is the rest of the results, so passed and failed add up to the number of submissions.
  json["failed"] = static_cast<int>(results.size()) - PassedCount(results);
  // ASCII only, as tobrin-run's other JSON: any reader turns the escapes back.
  return json.dump(2, ' ', /*ensure_ascii=*/true) + "\n";
}

std::string XmlText(std::string_view text) {
  // Works byte by byte on the printable text: the two noncharacters are replaced by their code
  // points written out as text, and the five markup characters become entities, so the result fits
  // both element content and quoted attributes; every other byte, including the rest of UTF-8, is
  // copied as it is.
  const std::string printable = PrintableText(text);  // no controls, valid UTF-8
  std::string xml;
  for (std::size_t i = 0; i < printable.size(); ++i) {
    const char c = printable[i];
    // U+FFFE and U+FFFF are valid UTF-8 but not XML characters.
    if (c == '\xEF' && printable.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < printable.size() &&
        (printable[i + 2] == '\xBE' || printable[i + 2] == '\xBF')) {
      // EF BF BE encodes U+FFFE and EF BF BF encodes U+FFFF; the six-character text replaces all
      // three bytes, and i skips the two continuation bytes.
      xml += printable[i + 2] == '\xBE' ? "\\uFFFE" : "\\uFFFF";
      i += 2;
      continue;
    }
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      case '"':
        xml += "&quot;";
        break;
      case '\'':
        xml += "&apos;";
        break;
      default:
        xml += c;
    }
  }
  return xml;
}

// Each suite's test cases are built into their own string first, because the testsuite start tag
// carries the failure and error counts, which are known only after its cases.
std::string GradeJunit(const Exercise& exercise, const std::vector<SubmissionResult>& results) {
  int tests = 0, failures = 0, errors = 0;
  std::string suites;
  for (const SubmissionResult& r : results) {
    int suite_failures = 0, suite_errors = 0;
    std::string cases;
    const std::string suite_name = XmlText(r.submission.name);
    for (const CaseResult& c : r.cases) {
      const ExerciseCase& exercise_case = exercise.cases[c.case_index];
      cases += "    <testcase name=\"" + XmlText(exercise_case.name) + "\" classname=\"" +
               suite_name + "\">\n";
      const std::string took = "steps: " + std::to_string(c.steps) +
                               "\nmicro_steps: " + std::to_string(c.micro_steps) +
                               "\ninstructions: " + std::to_string(c.instructions) + "\n";
      // A passed case gets no failure element; its counts go to system-out.
      if (c.outcome == CaseOutcome::kPassed) {
        cases += "      <system-out>" + took + "</system-out>\n    </testcase>\n";
        continue;
      }
      // Only kNotRun counts as an error, and its message is the submission's reason in English;
      // every other failed outcome is a failure whose message is CaseFailureText.
      const bool error = c.outcome == CaseOutcome::kNotRun;
      (error ? suite_errors : suite_failures) += 1;
      const std::string element = error ? "error" : "failure";
      const std::string message = error ? EnglishOf(r.error) : CaseFailureText(c);
      cases += "      <" + element + " type=\"" + std::string(CaseOutcomeName(c.outcome)) +
               "\" message=\"" + XmlText(message) + "\">";
      // Every value not met, one per line, below the first in the message.
      std::string details;
      for (const CheckedValue& v : c.checks) {
        if (!v.met()) details += XmlText(CheckText(v)) + "\n";
      }
      // A case with no unmet check, as at the step limit, repeats the message in the element's
      // text, so the text never holds the counts alone.
      if (details.empty()) details = XmlText(message) + "\n";
      details += took;
      cases += details + "</" + element + ">\n    </testcase>\n";
    }
    tests += static_cast<int>(r.cases.size());
    failures += suite_failures;
    errors += suite_errors;
    suites += "  <testsuite name=\"" + suite_name + "\" tests=\"" + std::to_string(r.cases.size()) +
              "\" failures=\"" + std::to_string(suite_failures) + "\" errors=\"" +
              std::to_string(suite_errors) + "\" skipped=\"0\">\n";
    suites += "    <properties>\n";
    suites += "      <property name=\"path\" value=\"" + XmlText(r.submission.path) + "\"/>\n";
    suites += "      <property name=\"points\" value=\"" + std::to_string(r.points) + "\"/>\n";
    suites += "      <property name=\"max_points\" value=\"" +
              std::to_string(MaxPoints(exercise)) + "\"/>\n";
    suites += "    </properties>\n" + cases + "  </testsuite>\n";
  }
  // The root's totals are the sums of the suites' counts.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
         XmlText(exercise.title) + "\" tests=\"" + std::to_string(tests) + "\" failures=\"" +
         std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\">\n" + suites +
         "</testsuites>\n";
}

}  // namespace tobrin
