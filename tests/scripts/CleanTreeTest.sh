#!/usr/bin/env bash
# scripts/test fails when the tests leave a new or changed file in the source
# tree, names it, and lets a developer's own uncommitted edits be. Runs the
# script in a scratch git checkout with stand-ins for cmake and ctest.
set -uo pipefail
root=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

repo=$scratch/repo
mkdir -p "$repo/scripts" "$scratch/bin"
cp "$root/scripts/test" "$root/scripts/runtime-dir.sh" "$repo/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' > "$repo/scripts/setup"
printf 'kept\n' > "$repo/notes.txt"
printf '/build*/\n' > "$repo/.gitignore"
chmod +x "$repo/scripts/setup"
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=t -c user.email=t@t commit -qm start
printf '#!/usr/bin/env bash\nexit 0\n' > "$scratch/bin/cmake"
# The stand-in ctest writes what FAKE_WRITE names, relative to where it runs.
cat > "$scratch/bin/ctest" <<'STANDIN'
#!/usr/bin/env bash
for f in ${FAKE_WRITE:-}; do mkdir -p "$(dirname "$f")"; echo out >> "$f"; done
exit ${FAKE_STATUS:-0}
STANDIN
chmod +x "$scratch/bin/cmake" "$scratch/bin/ctest"

check() {  # description, expected status, expected text in the output ("" none), files written...
  local what=$1 want=$2 text=$3
  shift 3
  local out status
  out=$(cd "$repo" && PATH="$scratch/bin:$PATH" FAKE_WRITE="$*" bash scripts/test 2>&1)
  status=$?
  if [ "$status" != "$want" ]; then
    echo "FAIL ($what): status $status, wanted $want:"; echo "$out"; failures=$((failures + 1))
  fi
  if [ -n "$text" ] && [[ "$out" != *"$text"* ]]; then
    echo "FAIL ($what): no \"$text\" in:"; echo "$out"; failures=$((failures + 1))
  fi
  git -C "$repo" clean -qfd -e notes.txt >/dev/null
  git -C "$repo" checkout -q -- . 2>/dev/null
}

check "nothing written" 0 ""
check "output at the root" 1 "?? StatisticParameters.txt" StatisticParameters.txt
check "output in a new folder" 1 "?? Parameters/Gravitation/f2" Parameters/Gravitation/f2
check "a tracked file changed" 1 " M notes.txt" notes.txt
check "output in the build folder" 0 "" build/test/out.txt
# A developer's edit before the run is theirs, changed again or not.
printf 'mine\n' >> "$repo/notes.txt"
out=$(cd "$repo" && PATH="$scratch/bin:$PATH" FAKE_WRITE="notes.txt" bash scripts/test 2>&1)
if [ $? != 0 ]; then echo "FAIL (own edit): $out"; failures=$((failures + 1)); fi
git -C "$repo" checkout -q -- notes.txt
# A failing ctest still fails the run.
out=$(cd "$repo" && PATH="$scratch/bin:$PATH" FAKE_STATUS=8 bash scripts/test 2>&1)
if [ $? = 0 ]; then echo "FAIL (failed tests): $out"; failures=$((failures + 1)); fi

[ "$failures" -eq 0 ] && echo "scripts/test clean tree: all cases pass"
exit $((failures > 0))
