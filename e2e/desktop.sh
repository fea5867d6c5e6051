# shellcheck shell=bash
# A private X display with a window manager, as a user's desktop has one, for
# the end-to-end run and the start-up benchmark. Source this file, call
# desktop_start with a work directory, and desktop_stop when done (from an
# EXIT trap). desktop_start exports DISPLAY; desktop_env is the command prefix
# that gives a program the desktop's environment, and desktop_enter gives it
# to the calling shell.

desktop_pids=()
desktop_unset=()
desktop_set=()
desktop_env=()

desktop_start() {
    local dir=$1 fd name _
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/home" "$dir/runtime"
    rm -f "$dir/display"
    # Xvfb picks a free display number and writes it to the descriptor.
    exec {fd}>"$dir/display"
    Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    desktop_pids+=($!)
    exec {fd}>&-
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start within 10 s:" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"
    export DISPLAY
    desktop_unset=(QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LANGUAGE SESSION_MANAGER
        XDG_CURRENT_DESKTOP DESKTOP_SESSION)
    desktop_set=(QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY" HOME="$dir/home"
        XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config")
    desktop_env=(env)
    for name in "${desktop_unset[@]}"; do
        desktop_env+=(-u "$name")
    done
    desktop_env+=("${desktop_set[@]}")

    "${desktop_env[@]}" openbox >"$dir/openbox.log" 2>&1 &
    desktop_pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start within 10 s:" >&2
    cat "$dir/openbox.log" >&2
    return 1
}

desktop_enter() {
    unset "${desktop_unset[@]}"
    export "${desktop_set[@]}"
}

desktop_stop() {
    local i
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        kill "${desktop_pids[i]}" 2>/dev/null || true
        wait "${desktop_pids[i]}" 2>/dev/null || true
    done
    desktop_pids=()
}
