#!/bin/sh
# Installs the Debian packages the launcher needs to build and test, and those
# of the optional groups named:
#   scripts/install-deps.sh [demo] [package] [fuzz]
#     demo      a window manager and screenshots for the demo without a display
#     package   the tools that build and check the Debian package
#     fuzz      clang with libFuzzer and its sanitizer runtimes
# Only missing packages are installed, so a second run takes a moment.
set -eu

PACKAGES="
cmake
ninja-build
g++
pkg-config
qtbase5-dev
qttools5-dev
qttools5-dev-tools
libarchive-dev
libicu-dev
zlib1g-dev
libgtest-dev
libarchive-tools
qtwayland5
zstd
xz-utils
gzip
pigz
xvfb
xauth
x11-utils
x11-xserver-utils
weston
fonts-wqy-microhei
fonts-dejavu-core
util-linux
procps
time
python3
faketime
libfuse3-dev
fuse3
"
DEMO_PACKAGES="
openbox
imagemagick
xdotool
"
PACKAGE_PACKAGES="
dpkg-dev
file
lintian
desktop-file-utils
"
FUZZ_PACKAGES="
clang-14
libclang-rt-14-dev
"

for group in "$@"; do
    case "$group" in
        demo) PACKAGES="$PACKAGES $DEMO_PACKAGES" ;;
        package) PACKAGES="$PACKAGES $PACKAGE_PACKAGES" ;;
        fuzz) PACKAGES="$PACKAGES $FUZZ_PACKAGES" ;;
        *) echo "usage: $0 [demo] [package] [fuzz]" >&2; exit 2 ;;
    esac
done

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
    install -y -qq --no-install-recommends $missing
