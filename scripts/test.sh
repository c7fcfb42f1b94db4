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
if [ "$sanitize" = thread ]; then
    ctest --test-dir "$build" -j2 --output-on-failure -L tsan
    exit 0
fi
ctest --test-dir "$build" -j2 --output-on-failure

# Our users are not root, and root passes every permission check: the process
# suites run once more with the launcher, its client and the files they own
# belonging to an ordinary user (the tests themselves stay root, to make pid
# namespaces and to look at everything afterwards).
if [ "$(id -u)" -eq 0 ]; then
    test_user=orvanta-test
    id "$test_user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$test_user"
    echo "==== process suites with the launcher run as the user $test_user"
    ORVANTA_TEST_AS_USER="$test_user" ctest --test-dir "$build" -j2 --output-on-failure -L process
fi
