#!/usr/bin/env bash
# Builds the benchmarks in Release (into build-bench/) and runs them: the run and its parts
# with the ratios they must reach, velmaro-cli as a whole process (hyperfine), its peak
# memory (GNU time), and the window's calculation run 1000 times. Arguments go to
# velmaro_bench (for example --benchmark_filter=nearmirano).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMARO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 2 --target velmaro_bench velmaro_window_bench velmaro-cli
export QT_QPA_PLATFORM=offscreen

echo "== machine: $(nproc) cores; $(uptime)"
echo "== figure files go to ${TMPDIR:-/tmp} ($(df --output=fstype "${TMPDIR:-/tmp}" | tail -1))"

echo "== velmaro_bench (real time; ratios from the fastest of 5 repetitions)"
"$build/bench/velmaro_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-bench-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cli=("$build/cli/velmaro-cli" --figures "$scratch/slike" --docx "$scratch/izvjestaj.docx")

# The preset wall fails a check, so velmaro-cli ends with status 1 by design (-i).
echo "== velmaro-cli, start-up and one preset run with figures and export (hyperfine)"
hyperfine --warmup 3 --runs 30 --shell=none -i --style basic "${cli[*]}" \
    "$build/cli/velmaro-cli --figures $scratch/slike"

echo "== velmaro-cli peak resident memory (GNU time)"
{ /usr/bin/time -v "${cli[@]}" 2>&1 >/dev/null || true; } | grep -E "Maximum resident set size|Elapsed"

echo "== the window's calculation, 1000 runs"
"$build/bench/velmaro_window_bench"
