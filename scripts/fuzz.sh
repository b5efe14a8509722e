#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, ASan and UBSan) and runs
# each for SECONDS (default 60), as many at once as the machine has cores (at most 8).
# Fails on any crash, hang, leak, sanitizer report or broken reader promise; the input
# that caused it is left in build/fuzz/findings/TARGET/ (crash-*, leak-*, timeout-*),
# with the target's log beside it. Replay one:
#   TP_FUZZ_LOG=1 build/fuzz/fuzz/fuzz_TARGET build/fuzz/findings/TARGET/crash-...
# Usage: fuzz.sh [SECONDS]
#   TP_FUZZ_RUNS=N   run each target for N inputs instead (a long run), no time limit
#   TP_FUZZ_JOBS=J   targets at once (default: cores, at most 8)
#   TP_FUZZ_TARGETS  the targets to run (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cores="$(nproc)"
jobs="${TP_FUZZ_JOBS:-$((cores < 8 ? cores : 8))}"
all="talk_set string_table talk_source talk_csv localize_csv script stored_values"
targets="${TP_FUZZ_TARGETS:-$all}"

bash scripts/install-deps.sh
# Debian 12's clang 14: libFuzzer and the sanitizer runtimes are in libclang-rt-14-dev,
# llvm-symbolizer (readable stacks in a finding's log) in llvm.
fuzz_packages=(clang libclang-rt-14-dev llvm)
missing=()
for p in "${fuzz_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
    $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$cores"

out="$PWD/build/fuzz"
bin="$out/fuzz"
rm -rf "$out/seeds" "$out/findings"
mkdir -p "$out/findings"
# Seeds are cut from the shipped files at every run, so they follow the content; the
# corpus each target grew is kept between runs.
TP_FUZZ_FRESH_STORE="$out/fresh-store.txt" "$bin/fuzz_stored_values" 2>/dev/null
python3 fuzz/make-seeds.py "$PWD" "$out/seeds" "$out/fresh-store.txt"

# The dictionary and the input size of each target: inputs a few lines or talks long
# reach every branch, and keep the runs fast.
dict_of() {
    case "$1" in
    talk_set | string_table) echo json ;;
    talk_source | talk_csv | localize_csv) echo csv ;;
    script) echo script ;;
    stored_values) echo stored ;;
    esac
}
max_len_of() {
    case "$1" in
    talk_set | string_table) echo 4096 ;;
    *) echo 1024 ;;
    esac
}

# One run of a target: for SECONDS, or for RUNS inputs when given (a piece of a long run;
# the pieces of one target share its corpus).
run_one() {
    local target="$1" runs="${2:-}" piece="${3:-}" limit
    local findings="$out/findings/$target" corpus="$out/corpus/$target" log
    mkdir -p "$findings" "$corpus"
    log="$findings/log$piece"
    if [ -n "$runs" ]; then limit="-runs=$runs"; else limit="-max_total_time=$seconds"; fi
    local start status=0
    start=$(date +%s)
    ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
        "$bin/fuzz_$target" "$limit" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" \
        -dict="fuzz/dict/$(dict_of "$target").dict" -artifact_prefix="$findings/" -print_final_stats=1 \
        "$corpus" "$out/seeds/$target" >"$log" 2>&1 || status=$?
    local done rate
    done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    if [ "$status" -eq 0 ]; then
        echo "$target ${done:-0} $(($(date +%s) - start))" >>"$out/runs.txt"
        rm -f "$log"
        printf '%-14s ok      %10s runs %7s/s  %4ss\n' "$target$piece" "${done:-?}" "${rate:-?}" "$(($(date +%s) - start))"
    else
        printf '%-14s FAILED  exit %s: %s\n' "$target$piece" "$status" \
            "$(grep -aE 'ERROR: |FUZZ_CHECK|runtime error' "$log" | head -1)"
        ls "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-* 2>/dev/null | sed 's/^/    input: /'
        echo "    log:   $log"
        return 1
    fi
}
export -f run_one dict_of max_len_of
export out bin seconds
rm -f "$out/runs.txt"

# A long run cuts each target's runs into pieces of at most a million, so that the
# slow targets spread over the free cores instead of finishing last alone.
work=()
if [ -n "${TP_FUZZ_RUNS:-}" ]; then
    piece=1000000
    for target in $targets; do
        left="$TP_FUZZ_RUNS" n=0
        while [ "$left" -gt 0 ]; do
            n=$((n + 1))
            work+=("$target $((left < piece ? left : piece)) .$n")
            left=$((left - piece))
        done
    done
    echo "fuzzing: $TP_FUZZ_RUNS runs per target, $jobs at once"
else
    for target in $targets; do work+=("$target"); done
    echo "fuzzing: $seconds s per target, $jobs at once"
fi
status=0
printf '%s\n' "${work[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || status=1
if [ -n "${TP_FUZZ_RUNS:-}" ] && [ -f "$out/runs.txt" ]; then
    # Totals per target: runs, and runs per second of one core.
    awk '{ runs[$1] += $2; secs[$1] += $3 } END { for (t in runs) printf "%-14s total %10d runs %7d/s\n", t, runs[t], runs[t] / (secs[t] > 0 ? secs[t] : 1) }' \
        "$out/runs.txt" | sort
fi
find "$out/findings" -type d -empty -delete
if [ "$status" -ne 0 ]; then
    echo "fuzzing: findings above (inputs in $out/findings)" >&2
    exit 1
fi
echo "fuzzing: no findings"
