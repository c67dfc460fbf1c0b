#!/usr/bin/env bash
# Builds the libFuzzer targets (and only what they need) with clang and the sanitizers into
# build-fuzz/ and runs each for FUZZ_SECONDS (default 60) from its committed seed corpus in
# fuzz/corpus/<target>/. New inputs go to a scratch corpus; crashes are written to
# build-fuzz/crashes/. FUZZ_TARGETS names the targets to run (default: all).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" --fresh -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMARO_FUZZ=ON -DVELMARO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel --target fuzzers >/dev/null
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
mkdir -p "$build/crashes"
for name in ${FUZZ_TARGETS:-$(cd "$build/fuzz" && ls -- *_fuzz)}; do
    scratch="$build/corpus/$name"
    # The whole run writes its figures and documents below TMPDIR; each target gets a fresh one.
    export TMPDIR="$build/tmp/$name"
    rm -rf "$TMPDIR"
    mkdir -p "$scratch" "$TMPDIR"
    echo "== $name: ${seconds} s"
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name-" "$scratch" "$root/fuzz/corpus/$name" 2>&1 |
        grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==ERROR|SUMMARY)' || true
    rm -rf "$TMPDIR"
    # libFuzzer exits non-zero on a crash; pipefail would hide it behind grep, so check artifacts.
    if compgen -G "$build/crashes/$name-*" >/dev/null; then
        echo "$name found a failing input:"; ls "$build/crashes/$name-"*; exit 1
    fi
done
