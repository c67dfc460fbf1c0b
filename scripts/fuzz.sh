#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers into build-fuzz/ and runs each
# for FUZZ_SECONDS (default 60) from its committed seed corpus in fuzz/corpus/<target>/.
# New inputs go to a scratch corpus; crashes are written to build-fuzz/crashes/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh"
CXX=clang++ "$root/scripts/build.sh" "$build" -DVELMARO_FUZZ=ON -DVELMARO_BUILD_TESTS=OFF >/dev/null
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/crashes"
for target in "$build"/fuzz/*_fuzz; do
    name=$(basename "$target")
    scratch="$build/corpus/$name"
    mkdir -p "$scratch"
    echo "== $name: ${seconds} s"
    "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name-" "$scratch" "$root/fuzz/corpus/$name" 2>&1 |
        grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==ERROR|SUMMARY)' || true
    # libFuzzer exits non-zero on a crash; pipefail would hide it behind grep, so check artifacts.
    if compgen -G "$build/crashes/$name-*" >/dev/null; then
        echo "$name found a failing input:"; ls "$build/crashes/$name-"*; exit 1
    fi
done
