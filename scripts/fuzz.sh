#!/bin/sh
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each of them for
# a bounded time on seeds written from the project's own test archives and files.
# Fails on any crash, sanitizer report, leak, time-out or write outside the
# extractor's target.
#   scripts/fuzz.sh [seconds per target]      (default 60)
# The corpora found are kept in build-fuzz/fuzz-corpus/<target> and used again by
# the next run; an input that failed is kept in build-fuzz/fuzz-artifacts/.
set -eu
cd "$(dirname "$0")/.."

seconds="${1:-60}"
targets="config ustring extractor"
build=build-fuzz

./scripts/install-deps.sh fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DORVANTA_FUZZ=ON \
    -DORVANTA_BUILD_TESTS=OFF -DORVANTA_WERROR="${ORVANTA_WERROR:-OFF}" >/dev/null
# shellcheck disable=SC2046
cmake --build "$build" -j "$(nproc)" --target fuzz_seeds $(for t in $targets; do echo "${t}_fuzzer"; done)

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/tmp" "$work/artifacts"
"$build/fuzz/fuzz_seeds" "$work/seeds"
for t in $targets; do
    cp "$build/fuzz/${t}_fuzzer" "$work/bin/"
    mkdir -p "$work/corpus/$t" "$build/fuzz-corpus/$t"
    cp -R "$build/fuzz-corpus/$t/." "$work/corpus/$t/"
done

# As root the targets run as "nobody": a package that got past the extractor's
# guards must not reach the system's folders.
run_as=""
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    chown -R nobody "$work"
    run_as="setpriv --reuid=nobody --regid=$(id -g nobody) --clear-groups"
    if ! $run_as "$work/bin/config_fuzzer" -runs=0 "$work/seeds/config" >/dev/null 2>&1; then
        echo "fuzz: cannot run the targets as nobody here; running them as root"
        run_as=""
    fi
fi

status=0
for t in $targets; do
    log="$work/$t.log"
    # -timeout: seconds one input may take; -rss_limit_mb: memory of the process.
    if env TMPDIR="$work/tmp" ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
        UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
        $run_as "$work/bin/${t}_fuzzer" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/$t-" \
        "$work/corpus/$t" "$work/seeds/$t" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz $t: ${runs:-?} inputs in ${seconds} s, no failure"
    else
        status=1
        echo "fuzz $t: FAILED"
        grep -v -e '^#' -e 'Uses: ' "$log" | tail -60
    fi
    cp -R "$work/corpus/$t/." "$build/fuzz-corpus/$t/"
done
if [ -n "$(ls -A "$work/artifacts")" ]; then
    mkdir -p "$build/fuzz-artifacts"
    cp "$work/artifacts/"* "$build/fuzz-artifacts/"
    echo "fuzz: failing inputs kept in $build/fuzz-artifacts/"
fi
exit $status
