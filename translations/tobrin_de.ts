<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Runner</name>
    <message>
        <source>Usage: tobrin-run [options] PROGRAM
       tobrin-run grade [options] EXERCISE SUBMISSION...

Runs a Tobrin program without the window, as &quot;Run Macro Code&quot; would, until the
micro code halts it with &quot;stopp&quot;, then prints the registers and every RAM cell
that is not 00 000.

PROGRAM picks the mode by its extension, exactly as written:
  .ram          Tobrin RAM file; Tobrin mode, micro code &quot;standard.mpc&quot;
  .mit          Minzel instructions (RAM file format); Minzel mode, micro code
                &quot;standard_minzel.mpc&quot;
  .mma          Minzel machine program; Minzel mode, as .mit
The standard set of the mode (.mpc with its .nam) is looked for in the current
directory, beside tobrin-run, in ../share/tobrin beside it, and in the installed
data directory.

Options:
  --micro FILE.mpc   use this micro code set instead; its names are read from the
                     .nam file of the same base name in the same directory
  --set ADDR=VALUE   put VALUE (0..19999, that is hi * 1000 + lo) into RAM cell ADDR
                     (0..999) after loading, before running; may be repeated
  --max-steps N      stop after N macro steps at most, N from 1 to 2000000000
                     (default 100000)
  --expect ADDR=VALUE
                     after the halt, check that cell ADDR holds VALUE; may be
                     repeated
  --trace            print one line per macro step: the address of the
                     instruction, the instruction with its name, and the
                     accumulator after it, e.g. &quot;pc 003  05 010 JMP  acc 00 042&quot;
                     (with --json these lines go to standard error)
  --json             print the final state as one JSON object instead: program,
                     mode, micro_code, outcome (&quot;halted&quot;, &quot;step-limit&quot; or &quot;error&quot;),
                     halted, steps, error (only for an error), registers (pc, ab,
                     db, ins_op, ins_ad, acc, mpc_op, mpc_mc; words as hi * 1000 + lo),
                     ram (the cells not 0: address, value, hi, lo) and expectations
                     (address, expected, got, met).
                     A usage or file error gives an object too: program and mode
                     where known, micro_code if --micro was read, outcome &quot;error&quot;,
                     halted false, and error, the message.
                     The JSON is plain ASCII: other characters are \u escapes, and
                     a byte of a file name that is not UTF-8 is written as the text
                     \xNN (NN its two hex digits)
  --break ADDR       stop before the instruction at RAM address ADDR (0..999)
                     begins, and print the state as at a halt; the first
                     instruction always runs; may be repeated
  --trace-csv FILE   write one row per micro-operation to FILE as CSV (RFC 4180,
                     with a header row): index, macro_step, instruction_address,
                     micro_program_address, micro_operation, address_bus,
                     data_bus, instruction_register, program_counter,
                     accumulator and ram_written (the cell a &quot;db-&gt;ram&quot; wrote,
                     e.g. &quot;032: 00 042&quot;); a file that cannot be written is
                     refused before the run (exit code 2)
  -h, --help         show this text

The state is printed also when the run ends at the step limit or with an error.
Names, file names and messages are printed with their control characters and the
bytes that are not UTF-8 made visible: NUL as \0, tab as \t, the others as \xNN.

Grading a class:
  tobrin-run grade [options] EXERCISE SUBMISSION...
EXERCISE is an exercise file (TOML: title, task, mode, kind, micro code, cases;
see docs/exercises.md). Each SUBMISSION is a file, or a folder searched through
its subfolders for what the exercise takes: .ram programs (Tobrin mode), .mit and
.mma programs (Minzel mode) or .mpc micro code with its .nam beside it. A file is
named by its file name, a submission found in a folder by the folder&apos;s name and
its path inside it. Every submission runs every case, also the hidden ones; the
table on standard output shows each case&apos;s outcome per submission and the
points. A submission that cannot be read, does not halt within its step limit or
whose micro code fails is a failed entry with the reason.
  --csv FILE         also write the table as CSV: one row per submission, one
                     column per case (its outcome), points, max_points, passed,
                     error
  --json FILE        also write every result as JSON: the exercise, and one
                     object per submission with each case&apos;s outcome, steps,
                     points and every checked value, expected and got
  --junit FILE       also write JUnit XML: one test suite per submission, one
                     test case per case
  --jobs N           grade on N threads (default: one for each core)

Exit codes:
  0  the program halted and every --expect was met
     grade: every submission passed every case
  1  the program halted, but a cell did not hold what --expect said
     grade: a submission failed a case
  2  bad usage, or a file could not be read (missing, or not in its format)
     grade: also a mistake in the exercise file or a file it names, or a
     report that could not be written
  3  the step limit was reached before the program halted
  4  the micro code ended the run with an error (it ran past cell 199, or an
     instruction never returned to 000 with &quot;mc:=0&quot;)
  5  the run stopped at a --break address before the program halted
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tobrin-run --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory cannot be written or does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write the trace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write the trace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program did not halt within %1 macro steps (--max-steps sets the limit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--micro %1: a micro code file is named NAME.mpc, its names NAME.nam beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--break %1: the address must be a whole number 0..999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-steps %1: expected a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expected ADDR=VALUE, for example 20=42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the address must be a whole number 0..999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value must be a whole number 0..19999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs %1: expected a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade: no exercise file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade: no submission given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade: an empty submission name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one program file only, got also %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a program file ends in .ram (Tobrin) or .mit or .mma (Minzel), in small letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halted after %1 macro steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not halted: stopped at the limit of %1 macro steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by an error in macro step %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped at breakpoint %1 after %2 macro steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expectation failed: cell %1 expected %2 (%3), got %4 (%5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
