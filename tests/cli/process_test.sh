#!/usr/bin/env bash
# velmaro-cli as a process: limits, odd standard descriptors and the locale. Usage:
# process_test.sh CASE VELMARO_CLI. Exit 0 passed, 77 skipped (with the reason), else failed.
set -u
case_name=$1
cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*" >&2; exit 77; }

# Runs velmaro-cli with the arguments after `expected`, stderr into err (stdout where the
# caller sends it), and checks its exit status.
expect_status() {
    local expected=$1
    shift
    local status=0
    "$cli" "$@" 2>err || status=$?
    [[ $status -eq $expected ]] || fail "exit status $status, expected $expected; stderr: $(cat err)"
}

expect_message() {
    grep -qF -- "$1" err || fail "no message \"$1\"; stderr: $(cat err)"
}

# Nothing but the figures themselves in the folder: no temporary file, no private folder.
expect_no_leftovers() {
    local extra
    extra=$(find "$1" -mindepth 1 ! -name 'slika_0[1-4]_*.jpg' ! -name '.velmaro.lock' | head -3)
    [[ -z $extra ]] || fail "left behind in $1: $extra"
}

case $case_name in
stdout_full)
    # A full disk under standard output is an error, not a report written.
    expect_status 3 --figures f >/dev/full
    expect_message "Ispis na standardni izlaz nije uspio: na disku nema dovoljno mjesta."
    ;;
stdout_closed)
    # No file of the run may take the closed descriptor's number and receive the report.
    expect_status 3 --figures f >&-
    expect_message "Ispis na standardni izlaz nije uspio: standardni izlaz je zatvoren."
    ;;
stderr_closed)
    # Messages that cannot be shown make the run an error, never a success.
    "$cli" --figures f >out 2>&-
    status=$?
    [[ $status -eq 3 ]] || fail "exit status $status, expected 3"
    ;;
file_size_limit)
    # The limit is a message naming the figure, not the signal; nothing is left behind.
    (ulimit -f 1 && expect_status 3 --figures f >out)
    expect_message "Slika se ne može spremiti u datoteku $work/f/slika_01_pogled.jpg: datoteka premašuje najveću dopuštenu veličinu."
    expect_no_leftovers f
    ;;
descriptor_limit)
    (ulimit -n 6 && expect_status 3 --figures f >out)
    expect_message "Program ne može raditi: dopušteno je premalo otvorenih datoteka (6, potrebno je barem 16)."
    ;;
no_threads)
    # Address-space limits from where the program just starts up to where a run succeeds:
    # within them threads, then memory, cannot be had. A run ends (status 1 or 3 with a
    # message) and never waits for ever; the timeout stands for the hang.
    start=
    for kb in $(seq 60000 2000 400000); do
        if (ulimit -v "$kb" && "$cli" --help >/dev/null 2>&1); then start=$kb; break; fi
    done
    [[ -n $start ]] || skip "velmaro-cli does not start under any address-space limit (a sanitizer build)"
    saw_thread_message=false
    for kb in $(seq "$start" 1500 $((start + 24000))); do
        (ulimit -v "$kb" && timeout 60 "$cli" --figures "f$kb" >out 2>err)
        status=$?
        [[ $status -ne 124 ]] || fail "a run under ulimit -v $kb did not end"
        [[ $status -ne 3 || -s err ]] || fail "status 3 without a message under ulimit -v $kb"
        grep -qF "ne može pokrenuti novu dretvu" err && saw_thread_message=true
    done
    $saw_thread_message || echo "note: no limit of the range left the run without a thread" >&2
    ;;
turkish_locale)
    # Keys fold case in ASCII whatever the locale: Turkish upper-case I has another lower case.
    if ! locale -a 2>/dev/null | grep -qix 'tr_TR.utf-\?8'; then
        mkdir loc
        localedef -i tr_TR -f UTF-8 loc/tr_TR.UTF-8 2>/dev/null ||
            skip "the tr_TR.UTF-8 locale cannot be made (package locales)"
        export LOCPATH=$work/loc
    fi
    export LC_ALL=tr_TR.UTF-8 2>/dev/null
    expect_status 1 --figures f PSI0=0,7 GI=1 Fb=12 >out
    grep -q "ψ₀\|psi" out || fail "no report"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
exit 0
