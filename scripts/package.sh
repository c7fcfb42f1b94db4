#!/bin/sh
# Builds the launcher's Debian package in Release mode with CPack, from the
# project's install rules, writes it into dist/ (the only .deb there), and
# checks it with scripts/check-package.sh.
set -eu
cd "$(dirname "$0")/.."

./scripts/install-deps.sh package

build=build-package
# The compiler and linker flags of a Debian build, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cflags="$(dpkg-buildflags --get CFLAGS) $cppflags"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BUILD_TESTS=OFF \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
mkdir -p dist
rm -f dist/*.deb
mv "$build"/*.deb dist/
deb=$(ls dist/*.deb)

./scripts/check-package.sh "$deb"
echo "package: $deb"
