#!/usr/bin/env bash
# scripts/test: --sanitize is found wherever it stands, the other arguments
# reach ctest unchanged, and a ctest filter that selects nothing fails.
set -uo pipefail
root=$1
failures=0

commands() { QUORVANE_DRY_RUN=1 QUORVANE_JOBS=2 bash "$root/scripts/test" "$@" 2>&1 >/dev/null; }

check() {  # description, expected build folder, expected ctest tail, arguments...
  local what=$1 dir=$2 tail=$3
  shift 3
  local out ctest
  out=$(commands "$@")
  ctest=$(grep '^ctest ' <<<"$out")
  if ! grep -q -- "-B build/$dir " <<<"$out" || ! grep -q -- "--build build/$dir " <<<"$out"; then
    echo "FAIL ($what): not built in build/$dir:"; echo "$out"; failures=$((failures + 1))
  fi
  if [[ "$ctest" != *"--test-dir build/$dir "* || "$ctest" != *"--no-tests=error ${tail:+$tail }" ]]; then
    echo "FAIL ($what): ctest gets: $ctest"; failures=$((failures + 1))
  fi
  if [[ "$ctest" == *--sanitize* ]]; then
    echo "FAIL ($what): --sanitize handed to ctest: $ctest"; failures=$((failures + 1))
  fi
}

check "flag alone" sanitize "" --sanitize
check "flag first" sanitize "-R Region" --sanitize -R Region
check "flag after a filter" sanitize "-R Region" -R Region --sanitize
check "flag between arguments" sanitize "-R Region -E Slow" -R Region --sanitize -E Slow
check "no flag" test "-R Region" -R Region
check "nothing" test ""

[ "$failures" -eq 0 ] && echo "scripts/test arguments: all cases pass"
exit $((failures > 0))
