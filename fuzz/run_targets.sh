#!/usr/bin/env bash
# Builds the fuzz targets with Clang, under ASan and UBSan, into build-fuzz/
# and runs each for SECONDS, JOBS at a time (default: the processors).
#   fuzz/run_targets.sh [SECONDS] [TARGET...]        (default 10 s, every target)
# Per target it prints the inputs run and the reports (a crash, a leak, a
# sanitizer finding or a broken invariant stops a target with one report,
# whose input lands in build-fuzz/fuzz/reports/TARGET/). Each target's
# corpus grows in build-fuzz/fuzz/corpus/TARGET/ from run to run, seeded from
# sample/. Exits non-zero when any target reported. Replay a report with
#   build-fuzz/fuzz/TARGET_fuzz build-fuzz/fuzz/reports/TARGET/crash-...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

seconds="${1:-10}"
shift || true
use_compiler clang
BUILD="$ROOT/build-fuzz"
CONFIGURE_OPTIONS+=(-DCONTENT_TOOLS_FUZZ=ON)
install_missing_packages
build_suite --target fuzz_targets >/dev/null

out="$BUILD/fuzz"
if [ $# -gt 0 ]; then targets=("$@"); else mapfile -t targets < <(sed 's/_fuzz$//' "$out/targets.txt"); fi
rm -rf "$out/logs"
mkdir -p "$out/logs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_target() {
    local name="$1"
    mkdir -p "$out/corpus/$name" "$out/reports/$name"
    local status=0
    "$out/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$out/reports/$name/" "$out/corpus/$name" "$out/seeds/$name" \
        >"$out/logs/$name.log" 2>&1 || status=$?
    echo "$status" >"$out/logs/$name.status"
}

echo "Fuzzing ${#targets[@]} targets for $seconds s each, $JOBS at a time (ASan, UBSan)"
running=0
for name in "${targets[@]}"; do
    [ -x "$out/${name}_fuzz" ] || { echo "no fuzz target '$name'" >&2; exit 2; }
    if [ "$running" -ge "$JOBS" ]; then wait -n; running=$((running - 1)); fi
    run_target "$name" &
    running=$((running + 1))
done
wait

passed=0
failed=0
total_inputs=0
printf '%-16s %12s %9s %8s\n' target inputs corpus reports
for name in "${targets[@]}"; do
    log="$out/logs/$name.log"
    inputs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    inputs="${inputs:-0}"
    corpus="$(find "$out/corpus/$name" -type f | wc -l)"
    reports=0
    [ "$(cat "$out/logs/$name.status")" = 0 ] || reports=1
    printf '%-16s %12s %9s %8s\n' "$name" "$inputs" "$corpus" "$reports"
    total_inputs=$((total_inputs + inputs))
    if [ "$reports" = 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "--- $name: the end of its log ($log)"
        grep -v '^#' "$log" | tail -n 40
    fi
done
echo "$total_inputs inputs in all"
echo "fuzz targets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
