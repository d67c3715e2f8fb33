#!/usr/bin/env python3
"""Turns the translators' files into a C++ table for builds without the toolkit.

    ts_table.py OUT.cpp CONTEXT[,CONTEXT...] tobrin_de.ts [tobrin_fr.ts ...]
    ts_table.py --json CONTEXT[,CONTEXT...] tobrin_de.ts
        the same entries of one language as JSON on standard output, for the web page:
        {"context": {"source": "translation", ...}, ...}

The .ts files stay the one source of the translations: the web build compiles them
into sorted arrays that web/translator_table.cpp searches, taking what the toolkit's
release tool takes (finished and unfinished entries that have a text, nothing dropped
from the sources), so that both builds speak alike.
"""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def cpp_literal(text):
    # Every byte outside printable ASCII as an octal escape: no trigraphs, no
    # surprises with the compiler's source character set.
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 32 <= byte < 127:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def entries(path, contexts):
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        if name not in contexts:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None:
                continue
            if translation.get("type") in ("vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                sys.exit(f"{path}: plural forms are not supported by the web build")
            if message.find("comment") is not None:
                sys.exit(f"{path}: disambiguation comments are not supported by the web build")
            text = translation.text or ""
            if text:
                yield name, message.findtext("source") or "", text


def json_table(contexts, path):
    table = {}
    for context, source, text in sorted(set(entries(path, contexts))):
        table.setdefault(context, {})[source] = text
    sys.stdout.write(json.dumps(table, ensure_ascii=False, sort_keys=True, separators=(",", ":")))


def main():
    if sys.argv[1] == "--json":
        json_table(set(sys.argv[2].split(",")), sys.argv[3])
        return
    out, contexts, files = sys.argv[1], set(sys.argv[2].split(",")), sys.argv[3:]
    lines = [
        "// Made by web/ts_table.py from the translators' files; edit those, not this.",
        "#include \"web/translator_table.h\"",
        "",
        "namespace tobrin::web {",
        "",
    ]
    tables = []
    for path in files:
        language = os.path.basename(path)[len("tobrin_"):-len(".ts")]
        rows = sorted(set(entries(path, contexts)))
        ident = f"k{language.capitalize()}"
        lines.append(f"static const TranslatedText {ident}[] = {{")
        for context, source, text in rows:
            lines.append(f"    {{{cpp_literal(context)}, {cpp_literal(source)}, {cpp_literal(text)}}},")
        lines.append("};")
        tables.append(f"    {{\"{language}\", {ident}, {len(rows)}}},")
    lines.append("")
    lines.append("extern const TranslationTable kTranslationTables[] = {")
    lines.extend(tables)
    lines.append("};")
    lines.append(f"extern const int kTranslationTableCount = {len(tables)};")
    lines.append("")
    lines.append("}  // namespace tobrin::web")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(out) or open(out, encoding="utf-8").read() != text:
        with open(out, "w", encoding="utf-8") as stream:
            stream.write(text)


if __name__ == "__main__":
    main()
