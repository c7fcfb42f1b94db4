#!/bin/sh
# Installs what is missing, configures, builds and runs every test.
#   scripts/test.sh                 normal build in build/; as root, the process suites
#                                   also run with the launcher as an ordinary user
#   scripts/test.sh address         AddressSanitizer + UndefinedBehaviorSanitizer in build-address/
#   scripts/test.sh thread          ThreadSanitizer in build-thread/ (tests labelled "tsan" only)
set -eu
cd "$(dirname "$0")/.."

sanitize="${1:-}"
case "$sanitize" in
    "") build=build ;;
    address | thread) build="build-$sanitize" ;;
    *) echo "usage: $0 [address|thread]" >&2; exit 2 ;;
esac

./scripts/install-deps.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_WERROR="${ORVANTA_WERROR:-OFF}" -DORVANTA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
# Every process the tests start inherits this mark, so that what outlives them
# is found, and only that: other runs on the machine carry other marks or none.
ORVANTA_TEST_RUN="$(date +%s)-$$"
export ORVANTA_TEST_RUN

status=0
skips="$build/Testing/skipped.txt"
mkdir -p "$build/Testing"
: >"$skips"

# Runs ctest with the given arguments, then notes the reason of every skipped
# test from the tests' full output ("<file>:<line>: Skipped" and the reason).
run_ctest() {
    ctest --test-dir "$build" -j2 --output-on-failure "$@" || status=1
    awk '/: Skipped$/ { getline; print }' "$build/Testing/Temporary/LastTest.log" >>"$skips"
}

# Processes still carrying this run's mark, after a grace period for those
# that are on their way out.
left_behind() {
    i=0
    while [ $i -lt 50 ]; do
        # The search itself runs without the mark, so as not to find itself.
        found=$(env -u ORVANTA_TEST_RUN MARK="ORVANTA_TEST_RUN=$ORVANTA_TEST_RUN" sh -c \
            'grep -lsxzF "$MARK" /proc/[0-9]*/environ | sed -n "s|^/proc/\([0-9]*\)/.*|\1|p"' ||
            true)
        [ -n "$found" ] || return 1
        sleep 0.1
        i=$((i + 1))
    done
    echo "$found"
}

if [ "$sanitize" = thread ]; then
    run_ctest -L tsan
else
    run_ctest
    # Our users are not root, and root passes every permission check: the process
    # suites run once more with the launcher, its client and the files they own
    # belonging to an ordinary user (the tests themselves stay root, to make pid
    # namespaces and to look at everything afterwards).
    if [ "$(id -u)" -eq 0 ]; then
        test_user=orvanta-test
        id "$test_user" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent \
                --shell /usr/sbin/nologin "$test_user"
        echo "==== process suites with the launcher run as the user $test_user"
        ORVANTA_TEST_AS_USER="$test_user" run_ctest -L process
    fi
fi

echo "==== tests skipped: $(wc -l <"$skips"), for these reasons:"
sort "$skips" | uniq -c | sort -rn

if pids=$(left_behind); then
    echo "==== processes the tests left behind:" >&2
    for pid in $pids; do
        ps -o pid=,user=,args= -p "$pid" >&2 || true
    done
    # shellcheck disable=SC2086 # one pid per word
    kill -9 $pids 2>/dev/null || true
    status=1
fi
exit $status
