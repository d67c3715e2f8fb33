#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/grading.h"

namespace tobrin {

// The reports of "tobrin-run grade". Names of submissions and cases, titles and
// messages come from pupils' files and the teacher's: on the terminal, in CSV and in
// XML they appear as PrintableText, in JSON as ValidUtf8Text with everything past
// ASCII escaped.

// A checked value that was not met, e.g. "cell 032 expected 42 (00 042), got 41 (00 041)".
std::string CheckText(const CheckedValue& check);

// Why a case failed, in one line: the machine's message, the step limit, or the first
// value not met (with a count of the others). Empty for a passed case.
std::string CaseFailureText(const CaseResult& result);

// The table for the terminal: one row per submission, one column per case (numbered,
// with a legend below), the points; then why each failed case failed.
void PrintGradeTable(const Exercise& exercise, const std::vector<SubmissionResult>& results,
                     std::ostream& out);

// RFC 4180: CR LF line ends, a field with a comma, a quote or a line end in quotes.
// One row per submission: submission, path, one column per case (its outcome),
// points, max_points, passed, error.
std::string GradeCsv(const Exercise& exercise, const std::vector<SubmissionResult>& results);

// One JSON document: the exercise with its cases, and one object per submission with
// every case's outcome, steps, points and every checked value.
std::string GradeJson(const Exercise& exercise, const std::vector<SubmissionResult>& results);

// JUnit XML: one <testsuite> per submission, one <testcase> per case; a failed case has
// a <failure>, a submission that could not be graded an <error> in each case.
std::string GradeJunit(const Exercise& exercise, const std::vector<SubmissionResult>& results);

// Text for XML 1.0 content or an attribute value: the five special characters escaped,
// characters XML does not allow (controls, U+FFFE, U+FFFF, bytes not UTF-8) shown as
// \xNN or \uNNNN.
std::string XmlText(std::string_view text);

}  // namespace tobrin
