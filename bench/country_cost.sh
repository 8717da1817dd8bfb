#!/usr/bin/env bash
# What choosing a shipped calendar costs a command: `between --workdays`
# over the whole range with --country DE-BY beside the same command with no
# holiday file at all (the floor), one after the other in one hyperfine run,
# with a home of its own so that no user file is read. Prints each median
# and the ratio.
#
# Usage: bench/country_cost.sh [BUILD_FOLDER] [RUNS] [CODE]   (default: build 41 DE-BY)
# Needs hyperfine and python3 (apt-get install hyperfine); says which is missing and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-41}
code=${3:-DE-BY}
tarvin=$PWD/$build/bin/tarvin

for tool in hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install hyperfine)" >&2; exit 1; }
done
[[ -x $tarvin ]] || { echo "missing: $tarvin (build the project first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
span="1752-09-14 3999-12-31"
hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/times.json" \
  -n "no file" "$tarvin between --workdays $span" \
  -n "country $code" "$tarvin between --workdays --country $code $span" >/dev/null
python3 - "$work/times.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
medians = {r["command"]: statistics.median(r["times"]) * 1000 for r in results}
floor, country = medians["no file"], [v for k, v in medians.items() if k != "no file"][0]
for name, value in medians.items():
    print(f"{name:16} {value:8.3f} ms")
print(f"ratio            {country / floor:8.2f}")
PY
