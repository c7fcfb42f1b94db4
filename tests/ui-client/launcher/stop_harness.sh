#!/bin/sh
# Runs inside a fresh pid namespace, as its first process: starts the private
# copy's client and a decoy that must never be signalled, points the pid file
# where the case says, runs the launcher, and reports who is still alive.
#   stop_harness.sh LAUNCHER CASE [VALUE]
# CASE: own (the client's pid file as it wrote it), replaced (the same, with
# the client's executable replaced on disk meanwhile), missing, empty, fifo, line
# (VALUE is the whole pid file), decoy, dead, init, foreign (a client of
# another copy), reader (a program reading a file of the copy), shell_in_copy
# (a shell working in the copy), env_names_copy (a program whose environment
# names the copy), path_holds_copy (one whose PATH holds the copy's bin),
# other_user (a process of another user), bind (the client started through a
# bind mount of the home folder).
# Environment: AS, the command that runs a program as the user the launcher
# runs as (empty: the harness's own); OTHER, the same for another user;
# LAUNCHER_CLOCK, a step of the launcher's wall clock ("+3s", "-3600s"), made
# with the libfaketime library FAKETIME_LIB.
# Prints key=value lines: status, elapsed_ms, client, decoy, foreign,
# new_client, extra (processes left beside those), clock_offset (the launcher's
# wall clock minus the true one, in seconds).
launcher=$1
case=$2
value=$3
user="$HOME/.OrvantaBackup"

alive() {
    [ -n "$1" ] && [ -r "/proc/$1/stat" ] && ! sed 's/.*) //' "/proc/$1/stat" | grep -q '^Z'
}
state() {
    if alive "$1"; then echo alive; else echo gone; fi
}
wait_pid_file() {
    i=0
    while [ $i -lt 500 ]; do
        pid=$(sed -n 's/^pid=//p' "$1" 2>/dev/null)
        if [ -n "$pid" ] && alive "$pid"; then
            echo "$pid"
            return 0
        fi
        sleep 0.01
        i=$((i + 1))
    done
    return 1
}
# Writes a file as the launcher's user, who must be able to replace it later.
put() {
    $AS sh -c 'printf "%s\n" "$1" >"$2"' put "$1" "$2"
}

$AS sleep 600 &
decoy=$!

starter="$user/Orvanta.app/package/start-stop"
if [ "$case" = bind ]; then
    # Another path to the same home folder, private to this namespace.
    bind="$HOME.bind"
    mkdir -p "$bind" && mount --bind "$HOME" "$bind" || { echo "error=cannot bind mount"; exit 1; }
    starter="$bind/.OrvantaBackup/Orvanta.app/package/start-stop"
fi
$AS "$starter" start
client=$(wait_pid_file "$user/ui.pid") || { echo "error=client did not start"; exit 1; }

foreign=
case "$case" in
own | bind) ;;
replaced)
    exe="$user/Orvanta.app/bin/orvanta-ui"
    $AS sh -c 'cp "$1" "$1.new" && mv -f "$1.new" "$1"' replace "$exe" ||
        { echo "error=cannot replace the executable"; exit 1; }
    ;;
missing) rm -f "$user/ui.pid" ;;
empty) put "" "$user/ui.pid" ;;
fifo) rm -f "$user/ui.pid" && $AS mkfifo "$user/ui.pid" ;;
line) put "$value" "$user/ui.pid" ;;
decoy) put "pid=$decoy" "$user/ui.pid" ;;
dead)
    sh -c 'exit 0' &
    gone=$!
    wait $gone
    put "pid=$gone" "$user/ui.pid"
    ;;
init) put "pid=1" "$user/ui.pid" ;;
foreign)
    $AS "$HOME/other/Orvanta.app/package/start-stop" start
    foreign=$(wait_pid_file "$HOME/other/ui.pid") || { echo "error=foreign did not start"; exit 1; }
    put "pid=$foreign" "$user/ui.pid"
    ;;
reader | shell_in_copy | env_names_copy | path_holds_copy)
    # The client's pid was reused by a program that merely touches the copy.
    app="$user/Orvanta.app"
    case "$case" in
    reader) $AS tail -f "$app/INFO" >/dev/null & ;;
    shell_in_copy) (cd "$app" && exec $AS sh -c 'sleep 600; :') & ;;
    env_names_copy) ORVANTA_HOME="$app" $AS sleep 600 & ;;
    path_holds_copy) PATH="$app/bin:$PATH" $AS sleep 600 & ;;
    esac
    foreign=$!
    sleep 0.2
    put "pid=$foreign" "$user/ui.pid"
    ;;
other_user)
    $OTHER sleep 600 &
    foreign=$!
    sleep 0.2
    put "pid=$foreign" "$user/ui.pid"
    ;;
*) echo "error=unknown case $case"; exit 1 ;;
esac

clock=
if [ -n "$LAUNCHER_CLOCK" ]; then
    # AddressSanitizer wants its runtime first; libfaketime only wraps the clock calls.
    clock="LD_PRELOAD=$FAKETIME_LIB FAKETIME=$LAUNCHER_CLOCK FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
fi
start=$(date +%s%N)
$AS env -u ORVANTA_UI_IGNORE_TERM -u ORVANTA_UI_EXIT_DELAY_MS -u ORVANTA_UI_NONDUMPABLE $clock \
    "$launcher" >/dev/null
status=$?
end=$(date +%s%N)
# Whoever waits to read the FIFO (the new client looking for an old one) gets
# an end of file, until the client puts its pid file in the FIFO's place.
i=0
while [ -p "$user/ui.pid" ] && [ $i -lt 50 ]; do
    timeout 0.2 $AS sh -c ': >"$1"' fifo "$user/ui.pid"
    i=$((i + 1))
done

echo "status=$status"
echo "elapsed_ms=$(((end - start) / 1000000))"
echo "client=$(state "$client")"
echo "decoy=$(state "$decoy")"
[ -n "$foreign" ] && echo "foreign=$(state "$foreign")"
new=$(wait_pid_file "$user/ui.pid")
[ -n "$new" ] && [ "$new" != "$client" ] && echo "new_client=$(state "$new")"
# Every other process still running in the namespace: a client that was not
# stopped, or a second one. What a stopped client leaves behind (the sleep of a
# shell loop) ends within moments, so the count may take a little to settle.
i=0
while :; do
    extra=$(sh -c 'n=0
        for p in /proc/[0-9]*; do
            p=${p#/proc/}
            case " 1 $$ $PPID $* " in *" $p "*) continue ;; esac
            read -r line 2>/dev/null <"/proc/$p/stat" || continue
            case "${line##*) }" in Z*) continue ;; esac
            n=$((n + 1))
        done
        echo $n' count "$decoy" "$foreign" "$new")
    [ "$extra" = 0 ] || [ $i -ge 30 ] && break
    sleep 0.1
    i=$((i + 1))
done
echo "extra=$extra"
[ -n "$LAUNCHER_CLOCK" ] && echo "clock_offset=$(($($AS env $clock date +%s) - $(date +%s)))"
exit 0
