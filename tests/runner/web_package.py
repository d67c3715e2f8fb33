#!/usr/bin/env python3
"""The npm package of the web runner, installed as a user would, against the native runner.

    web_package.py NATIVE_TOBRIN_RUN NODE NPM PACKAGE_TGZ VERSION DATA_DIR

Checks what the package holds and what its package.json says, installs it with
`npm install -g --prefix` into a temporary folder without asking any registry, and runs
the installed command on example programs and on grading the shipped exercises, from
a folder without standard sets so that the command must find those in the package.
Standard output, standard error and exit code must be the native runner's, byte for byte.
"""
import json
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

native, node, npm, package, version, data = (os.path.abspath(arg) if os.sep in arg else arg
                                            for arg in sys.argv[1:7])
failures = []
STANDARD_SETS = ("standard.mpc", "standard.nam", "standard_minzel.mpc", "standard_minzel.nam")


def files_under(folder):
    found = set()
    for top, _, names in os.walk(os.path.join(data, folder)):
        for name in names:
            found.add(os.path.relpath(os.path.join(top, name), data))
    return found


def check_contents():
    with tarfile.open(package) as archive:
        members = {member.name: member for member in archive.getmembers() if member.isfile()}
        expected = {"package.json", "README.md", "bin/tobrin-run.js", "lib/tobrin-run.js"}
        expected |= {f"lib/{name}" for name in STANDARD_SETS}
        # A module with threads starts its workers from a script beside it.
        if os.path.exists(os.path.join(os.path.dirname(package), "tobrin-run.worker.js")):
            expected.add("lib/tobrin-run.worker.js")
        expected |= files_under("examples") | files_under("exercises")
        got = {name.removeprefix("package/") for name in members}
        if got != expected:
            failures.append(f"package files: missing {sorted(expected - got)}, unexpected {sorted(got - expected)}")
        for name in STANDARD_SETS:
            member = members.get(f"package/lib/{name}")
            with open(os.path.join(data, name), "rb") as stream:
                if member is None or archive.extractfile(member).read() != stream.read():
                    failures.append(f"lib/{name} is not data/{name}")
        manifest = json.loads(archive.extractfile(members["package/package.json"]).read())
        readme = archive.extractfile(members["package/README.md"]).read().decode()

    for field, want in (("name", "tobrin-run"), ("version", version),
                        ("bin", {"tobrin-run": "bin/tobrin-run.js"}), ("engines", {"node": ">=18"})):
        if manifest.get(field) != want:
            failures.append(f"package.json {field}: {manifest.get(field)!r}, expected {want!r}")
    # The licence is the owners' to choose; dependencies would need a registry to install.
    for field in ("license", "licence", "licenses", "dependencies", "scripts"):
        if field in manifest:
            failures.append(f"package.json has {field}: {manifest[field]!r}")

    help_text = subprocess.run([native, "--help"], capture_output=True, env=english(), check=True).stdout.decode()
    if help_text.strip() not in readme:
        failures.append("README.md does not show tobrin-run --help as the runner prints it")
    for use in (f"npx tobrin-run@{version}", "npm install -g"):
        if use not in readme:
            failures.append(f"README.md does not show {use}")


def english(home=None):
    env = {"PATH": os.pathsep.join([os.path.dirname(shutil.which(node) or node), "/usr/bin", "/bin"]),
           "LANG": "C.UTF-8", "LC_ALL": "", "LANGUAGE": ""}
    if home:
        env["HOME"] = home
    return env


def main():
    if not os.path.exists(package):
        print(f"{package} is missing: bash scripts/web.sh build")
        return 1
    check_contents()

    temp = tempfile.mkdtemp(prefix="tobrin-web-package-")
    prefix, work = os.path.join(temp, "prefix"), os.path.join(temp, "work")
    env = english(home=temp)
    done = subprocess.run([npm, "install", "-g", "--prefix", prefix, "--offline", "--cache",
                           os.path.join(temp, "npm-cache"), "--no-audit", "--no-fund",
                           "--no-update-notifier", package], env=env, capture_output=True, timeout=600)
    installed = os.path.join(prefix, "bin", "tobrin-run")
    if done.returncode != 0 or not os.path.exists(installed):
        failures.append(f"npm install -g failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
    else:
        # Copies without the standard sets: each runner must find its own.
        for folder in ("examples", "exercises"):
            shutil.copytree(os.path.join(data, folder), os.path.join(work, folder))
        runs = [[f"examples/{name}"] for name in sorted(os.listdir(os.path.join(work, "examples")))
                if name.endswith((".ram", ".mit", ".mma"))]
        runs.append(["examples/add.ram", "--set", "20=1000", "--set", "21=234", "--expect", "22=1234"])
        runs.append(["examples/divide.ram", "--set", "41=0", "--max-steps", "50"])
        for toml in sorted(name for name in os.listdir(os.path.join(work, "exercises")) if name.endswith(".toml")):
            runs.append(["grade", f"exercises/{toml}", f"exercises/{toml[:-5]}"])
            runs.append(["grade", f"exercises/{toml}", f"exercises/{toml[:-5]}", "--jobs", "2"])
        runs.append(["--frobnicate"])
        for args in runs:
            got = [subprocess.run(command + args, cwd=work, env=env, capture_output=True, timeout=600)
                   for command in ([native], [installed])]
            for part in ("returncode", "stdout", "stderr"):
                a, b = getattr(got[0], part), getattr(got[1], part)
                if a != b:
                    failures.append(f"{' '.join(args)}: {part} differs\n  native:    {a!r:.600}\n  installed: {b!r:.600}")
        print(f"{len(runs)} runs of the installed tobrin-run compared")

    shutil.rmtree(temp)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
