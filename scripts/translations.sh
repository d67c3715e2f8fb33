#!/usr/bin/env bash
# The translators' files (translations/tobrin_<language>.ts) and the sources they are
# made from.
#   translations.sh update LUPDATE LRELEASE   brings every file up to date with the sources
#   translations.sh check  LUPDATE LRELEASE   fails when a file is out of date with the
#                                             sources or has an unfinished entry
set -euo pipefail
mode=$1 lupdate=$2 lrelease=$3
root=$(cd "$(dirname "$0")/.." && pwd)
languages=(de fr es)

# Line numbers are left out, so that moving code does not change the files; texts no
# longer in the sources are dropped. TOBRIN_TEXT marks the core's texts, which must
# stay free of the toolkit; Tr is the runner's way of asking for a translation.
update() {
  "$lupdate" -silent -locations none -no-obsolete -no-ui-lines \
    -tr-function-alias QT_TRANSLATE_NOOP+=TOBRIN_TEXT,translate+=Tr \
    -extensions cpp,h -I "$root" \
    "$root/machine" "$root/files" "$root/exercises" "$root/app" "$root/ui" "$root/translations" "$root/web" \
    -ts "$@"
}

case "$mode" in
  update)
    files=()
    for language in "${languages[@]}"; do files+=("$root/translations/tobrin_$language.ts"); done
    update "${files[@]}"
    ;;
  check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    for language in "${languages[@]}"; do
      file="$root/translations/tobrin_$language.ts"
      cp "$file" "$work/tobrin_$language.ts"
      update "$work/tobrin_$language.ts"
      if ! cmp -s "$file" "$work/tobrin_$language.ts"; then
        echo "translations/tobrin_$language.ts is out of date with the sources" \
             "(cmake --build BUILD --target update_translations):"
        diff -u "$file" "$work/tobrin_$language.ts" | head -40
        failed=1
      fi
      report=$("$lrelease" "$file" -qm "$work/tobrin_$language.qm" 2>&1)
      if grep -Eq "Ignored|[1-9][0-9]* unfinished|untranslated" <<<"$report"; then
        echo "translations/tobrin_$language.ts has entries without a finished translation:"
        echo "$report"
        failed=1
      fi
    done
    exit $failed
    ;;
  *)
    echo "usage: translations.sh update|check LUPDATE LRELEASE" >&2
    exit 2
    ;;
esac
