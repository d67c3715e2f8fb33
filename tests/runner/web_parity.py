#!/usr/bin/env python3
"""The runner compiled to WebAssembly under Node against the native runner.

    web_parity.py NATIVE_TOBRIN_RUN NODE TOBRIN_RUN_JS DATA_DIR

Runs both on every example program and every shipped exercise, with every option,
in every language, and on a table of hostile files, and fails on the first byte
that differs: standard output, standard error, exit code, trace CSV and the grade
reports. Prints each difference it finds.
"""
import os
import shutil
import subprocess
import sys
import tempfile

native, node, script, data = (os.path.abspath(arg) if os.sep in arg else arg for arg in sys.argv[1:5])
work = tempfile.mkdtemp(prefix="tobrin-web-parity-")
failures = []
compared = 0


def run(command, args, env):
    done = subprocess.run(command + args, cwd=work, env=env, capture_output=True, timeout=600)
    return done.returncode, done.stdout, done.stderr


def outputs(args):
    """The files a run writes: whatever follows --trace-csv, --csv, --json FILE, --junit."""
    files = []
    for i, arg in enumerate(args[:-1]):
        if arg in ("--trace-csv", "--csv", "--junit") or (arg == "--json" and args[0] == "grade"):
            files.append(args[i + 1])
    return files


def read_and_remove(files):
    contents = {}
    for name in files:
        path = os.path.join(work, name)
        if os.path.exists(path):
            with open(path, "rb") as stream:
                contents[name] = stream.read()
            os.remove(path)
        else:
            contents[name] = None
    return contents


def compare(label, args, language="C.UTF-8", **locale):
    global compared
    compared += 1
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": language, "LC_ALL": "",
           "LANGUAGE": "", "HOME": work}
    env.update(locale)
    if locale:
        label += " " + " ".join(f"{name}={value}" for name, value in sorted(locale.items()))
    written = outputs(args)
    got_native = run([native], args, env) + (read_and_remove(written),)
    got_node = run([node, script], args, env) + (read_and_remove(written),)
    parts = ("exit code", "standard output", "standard error", "written files")
    for part, a, b in zip(parts, got_native, got_node):
        if a != b:
            failures.append(f"{label} ({language}): {part} differs\n  native: {a!r:.600}\n  node:   {b!r:.600}")
    return got_native


def copy_data():
    for folder in ("examples", "exercises"):
        shutil.copytree(os.path.join(data, folder), os.path.join(work, folder))
    # The standard sets in the current directory, where both runners look first: each
    # would otherwise name its own copy beside it, in --json's micro_code.
    for name in ("standard.mpc", "standard.nam", "standard_minzel.mpc", "standard_minzel.nam"):
        shutil.copy(os.path.join(data, name), work)


def lines(text, count):
    return (text + "\r\n") * count


def hostile_files():
    """Files from the native readers' hostile-file table, as (name, bytes)."""
    def utf16(text, low_first, mark):
        encoded = text.encode("utf-16-le" if low_first else "utf-16-be")
        if mark:
            encoded = (b"\xff\xfe" if low_first else b"\xfe\xff") + encoded
        return encoded

    ram = lines("0", 1000)
    return [
        ("huge_number.ram", b"7" * 5000 + b"\r\n"),
        ("long_number.ram", b"7" * 600 + b"\r\n"),
        ("nul_in_line.ram", b"001\r\n10\x0020\r\n" + lines("0", 998).encode()),
        ("zero_filled.ram", b"\x00" * 4096),
        ("utf16_low_mark.ram", utf16(ram, True, True)),
        ("utf16_high_mark.ram", utf16(ram, False, True)),
        ("utf16_low.ram", utf16(ram, True, False)),
        ("utf16_high.ram", utf16(ram, False, False)),
        ("escapes.ram", b"\x1b[2J\x1b]0;owned\x07" b"42\r\n"),
        ("broken_utf8.ram", b"4\xc3(2\r\n"),
        ("garbage.ram", b"z" * 30 + b"\x1b\x1b\x1b" + b"z" * 30),
        ("bad_fourth_line.ram", lines("2007", 3).encode() + b"BAD\r\n" + lines("0", 996).encode()),
        ("short.ram", lines("2007", 999).encode()),
        ("utf8_mark.ram", b"\xef\xbb\xbf" + lines("1020", 1000).encode()),
        ("empty.ram", b""),
        ("utf16_mark.mit", utf16(ram, True, True)),
        ("zero_filled.mma", b"\x00" * 64),
        ("utf8_mark.mma", b"\xef\xbb\xbf" b"30012\r\n"),
        ("odd \x01name\xff.ram", b"x\r\n"),
    ], [
        ("huge_token", b"5\r\n" + b"7" * 5000, lines("fetch", 20).encode()),
        ("nul_in_token", b"5\r\n\r\n1\x002 rest\r\n", lines("fetch", 20).encode()),
        ("zero_filled", b"\x00" * 300, lines("fetch", 20).encode()),
        ("utf16_mark", utf16(lines("7", 200), True, True), lines("fetch", 20).encode()),
        ("escapes", b"\x1b[31m7\r\n", lines("fetch", 20).encode()),
        ("names_utf16", lines("3", 200).encode(), utf16(lines("fetch", 20), True, True)),
        ("names_nul", lines("3", 200).encode(), b"LO\x00AD\r\n"),
        ("names_huge", lines("3", 200).encode(), b"n" * 5000),
        ("utf8_marks", b"\xef\xbb\xbf" + lines("7", 200).encode(), b"\xef\xbb\xbf" b"fetch\r\n"),
    ]


def main():
    if not os.path.exists(script):
        print(f"{script} is missing: bash scripts/web.sh build")
        return 1
    copy_data()
    examples = sorted(name for name in os.listdir(os.path.join(work, "examples"))
                      if name.endswith((".ram", ".mit", ".mma")))
    for name in examples:
        program = f"examples/{name}"
        for args in ([program], [program, "--json"], [program, "--trace"],
                     [program, "--trace-csv", "trace.csv"],
                     [program, "--max-steps", "3", "--json"], [program, "--break", "2", "--trace"],
                     [program, "--set", "20=7", "--set", "21=19999", "--expect", "20=7", "--expect", "0=1"],
                     [program, "--micro", "exercises/add_to_memory/wrong.mpc", "--max-steps", "50"]):
            compare(" ".join(args), args)
        for language in ("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"):
            compare(program, [program, "--expect", "0=1", "--max-steps", "2"], language)

    exercises = sorted(name[:-5] for name in os.listdir(os.path.join(work, "exercises")) if name.endswith(".toml"))
    for name in exercises:
        folder = f"exercises/{name}"
        submissions = sorted(f"{folder}/{entry}" for entry in os.listdir(os.path.join(work, folder))
                             if not entry.endswith(".nam"))
        args = ["grade", f"{folder}.toml", folder] + submissions
        for language in ("C.UTF-8", "de_DE.UTF-8"):
            compare(" ".join(args), args + ["--csv", "grade.csv", "--json", "grade.json",
                                            "--junit", "grade.xml"], language)
        for jobs in ("1", "2"):
            compare(f"grade {name} --jobs {jobs}", args + ["--jobs", jobs, "--csv", "grade.csv"])

    for args in ([], ["--help"], ["--max-steps", "0", "x.ram"], ["--set", "5", "x.ram"], ["nothing.ram"],
                 ["grade"], ["grade", "nothing.toml"], ["examples/add.ram", "--trace-csv", "no/such/dir.csv"],
                 ["examples/add.ram", "--json", "--frobnicate"]):
        for language in ("C.UTF-8", "fr_FR.UTF-8"):
            compare("usage " + " ".join(args), args, language)

    # The instruction set, whose hints are the window's words in each language.
    for args in (["--instructions"], ["--instructions", "--minzel", "--json"],
                 ["--instructions", "--micro", "exercises/add_to_memory/wrong.mpc"],
                 ["--instructions", "--micro", "nothing.mpc", "--json"], ["--instructions", "examples/add.ram"]):
        for language in ("C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"):
            compare(" ".join(args), args, language)

    # The language as the desktop gives it: LANGUAGE's list before LC_ALL, LC_MESSAGES
    # and LANG, a language Tobrin does not speak passed over.
    for locale in ({"LANGUAGE": "pt_BR:es"}, {"LANGUAGE": "it:de_AT"}, {"LC_ALL": "fr_FR.UTF-8"},
                   {"LC_MESSAGES": "de_CH.UTF-8"}, {"LC_ALL": "es_ES@euro"}, {"LANGUAGE": "xx"}):
        compare("language", ["nothing.ram"], "de_DE.UTF-8", **locale)

    programs, micro_codes = hostile_files()
    os.makedirs(os.path.join(work, "hostile"))
    for name, content in programs:
        with open(os.path.join(work, "hostile", name), "wb") as stream:
            stream.write(content)
        for language in ("C.UTF-8", "es_ES.UTF-8"):
            compare(f"hostile {name!r}", [f"hostile/{name}"], language)
        compare(f"hostile {name!r} --json", [f"hostile/{name}", "--json"])
    for name, mpc, nam in micro_codes:
        for extension, content in (("mpc", mpc), ("nam", nam)):
            with open(os.path.join(work, "hostile", f"{name}.{extension}"), "wb") as stream:
                stream.write(content)
        for language in ("C.UTF-8", "de_DE.UTF-8"):
            compare(f"hostile micro code {name}", ["examples/add.ram", "--micro", f"hostile/{name}.mpc"], language)
        compare(f"hostile micro code {name} --instructions", ["--instructions", "--micro", f"hostile/{name}.mpc"])

    shutil.rmtree(work)
    for failure in failures:
        print(failure)
    print(f"{compared} runs compared, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
