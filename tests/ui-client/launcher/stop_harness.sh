#!/bin/sh
# Runs inside a fresh pid namespace, as its first process: starts the private
# copy's client and a decoy that must never be signalled, points the pid file
# where the case says, runs the launcher, and reports who is still alive.
#   stop_harness.sh LAUNCHER CASE [VALUE]
# CASE: own (the client's pid file as it wrote it), replaced (the same, with
# the client's executable replaced on disk meanwhile), missing, empty, line
# (VALUE is the whole pid file), decoy, dead, init, foreign (a client of
# another copy), stale (a process of the copy started after the pid file was
# last written), other_user (a process of another user).
# Environment: AS, the command that runs a program as the user the launcher
# runs as (empty: the harness's own); OTHER, the same for another user.
# Prints key=value lines: status, elapsed_ms, client, decoy, foreign, new_client.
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

$AS "$user/Orvanta.app/package/start-stop" start
client=$(wait_pid_file "$user/ui.pid") || { echo "error=client did not start"; exit 1; }

foreign=
case "$case" in
own) ;;
replaced)
    exe="$user/Orvanta.app/bin/orvanta-ui"
    $AS sh -c 'cp "$1" "$1.new" && mv -f "$1.new" "$1"' replace "$exe" ||
        { echo "error=cannot replace the executable"; exit 1; }
    ;;
missing) rm -f "$user/ui.pid" ;;
empty) put "" "$user/ui.pid" ;;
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
stale)
    # The pid file was last written before the process started: the pid was
    # reused by a program that merely reads a file of the copy.
    $AS tail -f "$user/Orvanta.app/INFO" >/dev/null &
    foreign=$!
    sleep 0.2
    put "pid=$foreign" "$user/ui.pid"
    $AS touch -d "@$(($(date +%s) - 30))" "$user/ui.pid"
    ;;
other_user)
    $OTHER sleep 600 &
    foreign=$!
    sleep 0.2
    put "pid=$foreign" "$user/ui.pid"
    ;;
*) echo "error=unknown case $case"; exit 1 ;;
esac

start=$(date +%s%N)
$AS env -u ORVANTA_UI_IGNORE_TERM -u ORVANTA_UI_EXIT_DELAY_MS -u ORVANTA_UI_NONDUMPABLE \
    "$launcher" >/dev/null
status=$?
end=$(date +%s%N)

echo "status=$status"
echo "elapsed_ms=$(((end - start) / 1000000))"
echo "client=$(state "$client")"
echo "decoy=$(state "$decoy")"
[ -n "$foreign" ] && echo "foreign=$(state "$foreign")"
new=$(wait_pid_file "$user/ui.pid")
[ -n "$new" ] && [ "$new" != "$client" ] && echo "new_client=$(state "$new")"
exit 0
