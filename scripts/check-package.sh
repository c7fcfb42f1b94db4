#!/bin/sh
# Checks the launcher's Debian package, unpacked into a throw-away folder (it
# is never installed on this machine):
#   - lintian finds no error;
#   - the desktop entry is valid (desktop-file-validate), starts a program of
#     the package, and has its comment translated for every catalogue's
#     language; its icon is in the hicolor theme at sizes that match folders;
#   - every library a binary of the package links to directly comes from a
#     package in Depends;
#   - the program the entry starts, run as an ordinary user without any
#     display, installs a client from a package beside it, starts it, and
#     exits with status 0.
#   scripts/check-package.sh <package.deb>
set -eu
cd "$(dirname "$0")/.."
deb=$(realpath "$1")

failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fs="$work/fs"
dpkg-deb -x "$deb" "$fs"

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "== desktop entry"
set -- "$fs"/usr/share/applications/*.desktop
[ $# -eq 1 ] && [ -f "$1" ] || fail "not exactly one desktop entry: $*"
entry=$1
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
key() {
    sed -n "s/^$1=//p" "$entry"
}
exec_path=$(key Exec)
case "$exec_path" in
    /*) [ -x "$fs$exec_path" ] || fail "Exec=$exec_path is not a program of the package" ;;
    *) fail "Exec=$exec_path is not an absolute path" ;;
esac
[ "$(key Name)" = "Orvanta Backup" ] || fail "Name is not \"Orvanta Backup\""
grep -q '^Name\[' "$entry" && fail "the product name is translated"
for ts in ui-client/launcher/texts/translations/*.ts; do
    lang=$(sed -n 's/.*<TS [^>]*language="\([^"]*\)".*/\1/p' "$ts")
    case "$lang" in en_*) continue ;; esac
    grep -q "^Comment\[$lang\]=\|^Comment\[${lang%%_*}\]=" "$entry" ||
        fail "no Comment for $lang ($(basename "$ts"))"
done

icon=$(key Icon)
found=0
for png in "$fs"/usr/share/icons/hicolor/*/apps/"$icon".png; do
    [ -f "$png" ] || continue
    found=$((found + 1))
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$size" = "$folder" ] || fail "$png is $size, not $folder"
done
[ "$found" -ge 4 ] || fail "Icon=$icon: $found hicolor sizes in the package"
echo "Exec=$exec_path, Icon=$icon at $found sizes"

echo "== dependencies"
# The package that holds a library ldd found; Debian 12 still records many
# libraries under /lib, which ldd may name by either path.
owner() {
    for p in "$1" "/usr$1" "$(readlink -f "$1")"; do
        o=$(dpkg -S "$p" 2>/dev/null | sed -n '1s/:.*//p')
        [ -n "$o" ] && { echo "$o"; return; }
    done
}
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
find "$fs" -type f -exec sh -c 'file -b "$1" | grep -q "^ELF"' sh {} \; -print >"$work/elf"
while read -r elf; do
    for lib in $(objdump -p "$elf" | sed -n 's/^ *NEEDED *//p'); do
        path=$(ldd "$elf" | sed -n "s|^[[:space:]]*$lib => \(/[^ ]*\).*|\1|p")
        [ -n "$path" ] || { fail "${elf#"$fs"}: $lib is not found"; continue; }
        owner=$(owner "$path")
        echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$owner" ||
            fail "${elf#"$fs"}: $lib comes from '$owner', which is not in Depends"
    done
done <"$work/elf"

echo "== a run from the desktop entry, without a display"
root=$(dirname "$(dirname "$fs$exec_path")")
client="$work/client"
mkdir -p "$client/bin" "$client/package" "$work/home"
printf '#!/bin/sh\nexit 0\n' >"$client/bin/orvanta-ui"
printf '#!/bin/sh\necho "$1" >"$HOME/client-started"\n' >"$client/package/start-stop"
printf '[Version]\nmajor_version=1\nminor_version=0\nbuild_version=7\nicon_overlay_version=1\n' \
    >"$client/INFO"
chmod 755 "$client/bin/orvanta-ui" "$client/package/start-stop"
cp "$client/INFO" "$root/INFO"
mkdir -p "$root/package"
bsdtar -czf "$root/package/orvanta.ovp" -C "$client" .
run_as=""
if [ "$(id -u)" -eq 0 ]; then
    nobody=65534
    chown -R "$nobody:$nobody" "$work/home"
    run_as="setpriv --reuid=$nobody --regid=$nobody --clear-groups"
fi
status=0
# shellcheck disable=SC2086
$run_as env -i HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$fs$exec_path" \
    >"$work/out" 2>"$work/err" || status=$?
copy="$work/home/.OrvantaBackup/Orvanta.app"
[ "$status" -eq 0 ] || fail "the launcher exited with status $status: $(cat "$work/err")"
head -n 1 "$work/out" | grep -q "^lib path = '$root/lib/plugins'$" ||
    fail "the first line is not the plug-in folder: $(head -n 1 "$work/out")"
grep -q '^build_version=7$' "$copy/INFO" 2>/dev/null || fail "the client was not installed"
[ "$(cat "$work/home/client-started" 2>/dev/null)" = start ] || fail "the client was not started"
echo "exit status $status${run_as:+, as the user nobody}; client installed and started"

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures problem(s) in $deb" >&2
    exit 1
fi
echo "check-package: $deb is fine"
