#!/usr/bin/env python3
"""Grades a small class whose file names and case names hold commas, quotes, line ends,
markup, control characters and bytes that are not UTF-8, with tobrin-run grade, and
reads every report back with Python's own readers: csv (RFC 4180), xml.etree (a
conforming XML parser, which refuses characters XML 1.0 does not allow) and json.
The readers are independent of the program, so a report that only our own code could
read fails here.

    grade_reports_check.py TOBRIN_RUN DATA_DIR
"""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOBRIN_RUN = ""
DATA_DIR = ""

EXERCISE = r'''
title = "Hostile <title> & \"quotes\", commas"
task = "Multiply A (030) by B (031) into C (032)."
mode = "tobrin"
kind = "program"
max_steps = 20000

[[case]]
name = "plain"
set = { 30 = 6, 31 = 7 }
expect = { 32 = 42 }

[[case]]
name = "comma, \"quote\" and\nnewline"
set = { 30 = 5, 31 = 0 }
expect = { 32 = 0 }
points = 2

[[case]]
name = "=HYPERLINK(\"x\") <b>&amp;</b> \u001b[2J \uFFFF"
set = { 30 = 2, 31 = 3 }
expect = { 32 = 6 }
hidden = true
'''

# How the case names appear: in JSON as they are; on the terminal, in CSV and in XML
# with control characters shown as \xNN; a CSV field that a spreadsheet would take for
# a formula begins with '; XML cannot hold U+FFFF, so it is shown as \uFFFF.
CASES_JSON = ["plain", 'comma, "quote" and\nnewline', '=HYPERLINK("x") <b>&amp;</b> \x1b[2J \uffff']
CASES_CSV = ["plain", 'comma, "quote" and\\x0Anewline',
             '\'=HYPERLINK("x") <b>&amp;</b> \\x1B[2J \uffff']
CASES_XML = ["plain", 'comma, "quote" and\\x0Anewline', '=HYPERLINK("x") <b>&amp;</b> \\x1B[2J \\uFFFF']

P, W, S, N = "passed", "wrong", "step-limit", "not-run"

# In the order of grading: the folder's files sorted by name, then the file given alone.
# (file name as bytes, where, name in JSON, name in CSV and XML, outcomes, points)
SUBMISSIONS = [
    (b"<carl & co>.ram", "loop", "class/<carl & co>.ram", "class/<carl & co>.ram", [S, S, S], 0),
    (b"anna.ram", "solution", "class/anna.ram", "class/anna.ram", [P, P, P], 4),
    (b'ben, "the second".ram', "wrong", 'class/ben, "the second".ram',
     'class/ben, "the second".ram', [P, W, P], 2),
    (b"dora\x1b[2J.ram", "broken", "class/dora\x1b[2J.ram", "class/dora\\x1B[2J.ram", [N, N, N], 0),
    (b"emil\xff.ram", "solution", "class/emil\\xFF.ram", "class/emil\\xFF.ram", [P, P, P], 4),
    (b"=1+1.ram", "solution", "=1+1.ram", "'=1+1.ram", [P, P, P], 4),
]


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def ram_text(cells):
    return "".join("%3.3d\r\n" % cells.get(a, 0) for a in range(1000)).encode()


class GradeReports(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="tobrin_grade_reports_")
        folder = os.path.join(cls.dir, "class").encode()
        os.makedirs(folder)
        with open(os.path.join(cls.dir, "hostile.toml"), "w", encoding="utf-8") as f:
            f.write(EXERCISE)
        sources = {
            "solution": read_bytes(os.path.join(DATA_DIR, "exercises/multiply/solution.ram")),
            "wrong": read_bytes(os.path.join(DATA_DIR, "exercises/multiply/wrong.ram")),
            "loop": ram_text({0: 5000}),
            "broken": b"LOAD 30\r\n",
        }
        alone = None
        for file_name, source, *_ in SUBMISSIONS:
            place = os.path.join(cls.dir.encode() if file_name.startswith(b"=") else folder, file_name)
            with open(place, "wb") as f:
                f.write(sources[source])
            if file_name.startswith(b"="):
                alone = place
        cls.reports = {kind: os.path.join(cls.dir, "report." + kind) for kind in ("csv", "json", "xml")}
        run = subprocess.run(
            [TOBRIN_RUN.encode(), b"grade", os.path.join(cls.dir, "hostile.toml").encode(), folder, alone,
             b"--csv", cls.reports["csv"].encode(), b"--json", cls.reports["json"].encode(),
             b"--junit", cls.reports["xml"].encode()],
            capture_output=True, cwd=cls.dir)
        cls.code, cls.out, cls.err = run.returncode, run.stdout, run.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def test_exit_code_and_terminal(self):
        self.assertEqual(self.code, 1, self.err)
        self.assertEqual(self.err, b"")
        text = self.out.decode("utf-8")  # valid UTF-8, or this raises
        controls = [c for c in text if (ord(c) < 0x20 and c != "\n") or 0x7F <= ord(c) <= 0x9F]
        self.assertEqual(controls, [], text)
        self.assertIn("class/dora\\x1B[2J.ram: not graded: ", text)
        self.assertIn("passed: 3 of 6", text)

    def test_json(self):
        with open(self.reports["json"], "rb") as f:
            raw = f.read()
        self.assertTrue(all(b < 0x80 for b in raw), "the JSON is plain ASCII")
        report = json.loads(raw)
        self.assertEqual(report["exercise"]["title"], 'Hostile <title> & "quotes", commas')
        self.assertEqual([c["name"] for c in report["exercise"]["cases"]], CASES_JSON)
        self.assertEqual([c["hidden"] for c in report["exercise"]["cases"]], [False, False, True])
        self.assertEqual(report["exercise"]["max_points"], 4)
        self.assertEqual(len(report["submissions"]), len(SUBMISSIONS))
        for got, (_, _, name, _, outcomes, points) in zip(report["submissions"], SUBMISSIONS):
            self.assertEqual(got["name"], name)
            self.assertEqual([c["outcome"] for c in got["cases"]], outcomes, name)
            self.assertEqual([c["name"] for c in got["cases"]], CASES_JSON)
            self.assertEqual(got["points"], points, name)
            self.assertEqual(got["passed"], outcomes == [P, P, P], name)
            self.assertEqual("error" in got, outcomes == [N, N, N], name)
            for case, outcome in zip(got["cases"], outcomes):
                # What each case took: nothing when it did not run; a run that halted
                # completed every macro step it ran.
                self.assertIsInstance(case["micro_steps"], int)
                self.assertIsInstance(case["instructions"], int)
                self.assertEqual(case["micro_steps"] == 0, outcome == N, (name, case))
                if outcome != N:
                    self.assertGreater(case["micro_steps"], case["instructions"], (name, case))
                if outcome in (P, W):
                    self.assertEqual(case["instructions"], case["steps"], (name, case))
        ben = report["submissions"][2]["cases"][1]
        self.assertEqual(ben["checks"], [{"what": "cell", "address": 32, "expected": 0, "got": 5,
                                          "met": False}])
        self.assertEqual((report["passed"], report["failed"]), (3, 3))

    def test_csv(self):
        with open(self.reports["csv"], "rb") as f:
            raw = f.read()
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertNotIn(b"\n", raw.replace(b"\r\n", b""), "every line ends in CR LF")
        rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
        took = [name + suffix for name in CASES_CSV for suffix in (": micro_steps", ": instructions")]
        self.assertEqual(rows[0], ["submission", "path"] + CASES_CSV +
                         ["points", "max_points", "passed", "error"] + took)
        with open(self.reports["json"], "rb") as f:
            from_json = json.load(f)["submissions"]
        self.assertEqual(len(rows), 1 + len(SUBMISSIONS))
        for row, graded, (_, _, _, name, outcomes, points) in zip(rows[1:], from_json, SUBMISSIONS):
            self.assertEqual(len(row), len(rows[0]), row)
            self.assertEqual(row[0], name)
            self.assertEqual(row[2:5], outcomes, name)
            self.assertEqual(row[5:8], [str(points), "4", "yes" if outcomes == [P, P, P] else "no"])
            self.assertEqual(row[8] != "", outcomes == [N, N, N], row)
            # The same counts as the JSON's, empty for a case that did not run.
            counts = []
            for case in graded["cases"]:
                ran = case["outcome"] != N
                counts += [str(case["micro_steps"]) if ran else "", str(case["instructions"]) if ran else ""]
            self.assertEqual(row[9:], counts, row)
        self.assertIn("line 1", rows[4][8])

    def test_junit(self):
        root = ET.parse(self.reports["xml"]).getroot()
        self.assertEqual(root.tag, "testsuites")
        self.assertEqual(root.get("name"), 'Hostile <title> & "quotes", commas')
        self.assertEqual((root.get("tests"), root.get("failures"), root.get("errors")), ("18", "4", "3"))
        suites = root.findall("testsuite")
        self.assertEqual(len(suites), len(SUBMISSIONS))
        for suite, (_, _, _, name, outcomes, points) in zip(suites, SUBMISSIONS):
            # The CSV guard against formulas is the CSV's own; XML keeps the name.
            self.assertEqual(suite.get("name"), name.lstrip("'"))
            cases = suite.findall("testcase")
            self.assertEqual([c.get("name") for c in cases], CASES_XML)
            self.assertEqual(suite.get("tests"), "3")
            self.assertEqual(int(suite.get("failures")), sum(o in (W, S) for o in outcomes))
            self.assertEqual(int(suite.get("errors")), outcomes.count(N))
            properties = {p.get("name"): p.get("value") for p in suite.find("properties")}
            self.assertEqual(properties["points"], str(points))
            for case, outcome in zip(cases, outcomes):
                self.assertEqual(case.get("classname"), name.lstrip("'"))
                failure, error = case.find("failure"), case.find("error")
                if outcome == P:
                    self.assertIsNone(failure)
                    self.assertIsNone(error)
                    self.assertRegex(case.find("system-out").text,
                                     r"^steps: \d+\nmicro_steps: \d+\ninstructions: \d+\n$")
                else:
                    element = error if outcome == N else failure
                    self.assertIsNotNone(element, (name, outcome))
                    self.assertEqual(element.get("type"), outcome)
                    self.assertTrue(element.get("message"))
        ben_failure = suites[2].findall("testcase")[1].find("failure")
        self.assertEqual(ben_failure.get("message"), "cell 032 expected 0 (00 000), got 5 (00 005)")
        self.assertIn("steps: ", ben_failure.text)
        self.assertIn("micro_steps: ", ben_failure.text)


# A limit of what a run may cost, one below what the solution takes: every report tells
# the check that failed with what the run took.
COST_EXERCISE = '''
title = "Costly"
task = "Multiply."
mode = "tobrin"
kind = "program"
max_steps = 20000

[[case]]
name = "six times seven"
set = { 30 = 6, 31 = 7 }
expect = { 32 = 42 }
at_most_instructions = %d
'''


class CostReports(unittest.TestCase):
    def grade(self, limit):
        folder = tempfile.mkdtemp(prefix="tobrin_cost_reports_")
        self.addCleanup(shutil.rmtree, folder)
        with open(os.path.join(folder, "cost.toml"), "w", encoding="utf-8") as f:
            f.write(COST_EXERCISE % limit)
        shutil.copy(os.path.join(DATA_DIR, "exercises/multiply/solution.ram"), folder)
        reports = {kind: os.path.join(folder, "report." + kind) for kind in ("csv", "json", "xml")}
        run = subprocess.run(
            [TOBRIN_RUN, "grade", "cost.toml", "solution.ram", "--csv", reports["csv"],
             "--json", reports["json"], "--junit", reports["xml"]],
            capture_output=True, cwd=folder)
        with open(reports["json"], "rb") as f:
            report = json.load(f)
        with open(reports["csv"], encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        return run, report, rows, ET.parse(reports["xml"]).getroot()

    def test_passes_at_what_it_took_and_fails_one_below(self):
        run, report, _, _ = self.grade(1000000)
        self.assertEqual(run.returncode, 0, run.stderr)
        case = report["submissions"][0]["cases"][0]
        took = case["instructions"]
        self.assertEqual(case["checks"][-1], {"what": "instructions", "at_most": 1000000, "got": took,
                                              "met": True})

        run, report, _, _ = self.grade(took)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(report["submissions"][0]["cases"][0]["outcome"], "passed")

        run, report, rows, junit = self.grade(took - 1)
        self.assertEqual(run.returncode, 1, run.stderr)
        case = report["submissions"][0]["cases"][0]
        self.assertEqual(case["outcome"], "wrong")
        self.assertEqual(case["checks"], [
            {"what": "cell", "address": 32, "expected": 42, "got": 42, "met": True},
            {"what": "instructions", "at_most": took - 1, "got": took, "met": False}])
        told = "took %d instructions, at most %d" % (took, took - 1)
        self.assertIn(told, run.stdout.decode("utf-8"))
        self.assertEqual(rows[0][2], "six times seven")
        self.assertEqual(rows[1][2], "wrong")
        self.assertEqual(rows[1][-1], str(took))
        self.assertEqual(rows[1][-2], str(case["micro_steps"]))
        failure = junit.find("testsuite").find("testcase").find("failure")
        self.assertEqual(failure.get("type"), "wrong")
        self.assertEqual(failure.get("message"), told)
        self.assertIn("instructions: %d" % took, failure.text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    TOBRIN_RUN, DATA_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
