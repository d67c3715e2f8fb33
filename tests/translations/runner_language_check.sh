#!/usr/bin/env bash
# The runner speaks the desktop's language: its help and messages follow LANG, while
# its JSON keys and outcome words stay as machines read them.
set -uo pipefail
runner=$1
failed=0
expect() {  # expect DESCRIPTION PATTERN TEXT
  if ! grep -qF -- "$2" <<<"$3"; then
    echo "FAILED: $1: no \"$2\" in:"
    head -5 <<<"$3"
    failed=1
  fi
}

english=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$runner" --help)
expect "English help" "Usage: tobrin-run [options] PROGRAM" "$english"
for language in de_DE fr_FR es_ES; do
  help=$(env -u LANGUAGE -u LC_ALL LC_MESSAGES= LANG=$language.UTF-8 "$runner" --help)
  if [[ "$help" == "$english" ]]; then
    echo "FAILED: LANG=$language.UTF-8 gives the English help"
    failed=1
  fi
  # The options are the same words in every language.
  expect "$language help" "--max-steps" "$help"
  expect "$language help" "--trace-csv" "$help"
  # So are the outcome words --json gives.
  for word in halted step-limit breakpoint error; do
    expect "$language help" "\"$word\"" "$help"
  done
done

# German as a teacher in Germany sees it; the outcome word in the JSON is not translated.
german=$(env -u LANGUAGE -u LC_ALL LANG=de_DE.UTF-8 "$runner" --json missing.ram 2>/dev/null)
expect "German JSON" '"outcome": "error"' "$german"
german_error=$(env -u LANGUAGE -u LC_ALL LANG=de_DE.UTF-8 "$runner" 2>&1)
english_error=$(env -u LANGUAGE LC_ALL=C.UTF-8 "$runner" 2>&1)
expect "English message" "no program file given" "$english_error"
if [[ "$german_error" == "$english_error" ]]; then
  echo "FAILED: LANG=de_DE.UTF-8 gives the English message"
  failed=1
fi
# A language Tobrin does not speak is English.
expect "Italian desktop" "Usage: tobrin-run [options] PROGRAM" \
  "$(env -u LANGUAGE -u LC_ALL LANG=it_IT.UTF-8 "$runner" --help)"
exit $failed
