# End-to-end harness: drives the real programs in real windows under a
# private Xvfb. Source it from a test script run by CTest:
#
#   source "$E2E_HARNESS"        # CTest sets E2E_HARNESS and ZEL_BIN
#   e2e_begin                    # Xvfb on a free display, key repeat off, work folder
#                                # (screen 1280x1024x24, or $E2E_SCREEN)
#   cp "$ZEL_SOURCE/examples/x.SUR" .   # the script now runs in the work folder
#   e2e_start zel                # starts $ZEL_BIN/zel there, waits for its window
#                                # (e2e_start_entry: on to the data-entry screen)
#   e2e_type "25.5"; e2e_keys F4 Return
#   e2e_wait_file ZEL-Y.ASC      # or: e2e_wait_file keys.txt 'ext 68'
#   e2e_screenshot shot.png
#   e2e_wait_exit 0              # the program ended with status 0
#
# Everything started is stopped by process id when the script exits; the work
# folder is removed. On failure the work folder's listing and the programs'
# standard error are printed first. Key names are xdotool's (F1, Next for
# PgDn, Prior for PgUp, BackSpace, Delete, Escape, Return, Left ...).

set -euo pipefail

E2E_PIDS=()
E2E_WINDOW=""
E2E_PROGRAM_PID=""
E2E_DELAY_MS=${E2E_DELAY_MS:-40}

e2e_fail() {
    echo "e2e: $*" >&2
    exit 1
}

e2e_end() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "${E2E_WORK:-}" ] && [ -d "$E2E_WORK" ]; then
        echo "e2e: failed in $E2E_WORK:" >&2
        ls -la "$E2E_WORK" >&2 || true
        for f in "$E2E_WORK"/.stderr.*; do
            [ -s "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
        done
    fi
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${E2E_PIDS[$i]}" 2>/dev/null || true
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[$i]}" 2>/dev/null || true
    done
    cd /
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
    exit "$status"
}

# Waits until the command succeeds, polling every 20 ms, at most $1 seconds.
e2e_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

e2e_begin() {
    : "${ZEL_BIN:?ZEL_BIN must name the folder of the programs}"
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/zel-e2e.XXXXXX")
    trap e2e_end EXIT
    local displayFile="$E2E_WORK/.display"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$displayFile" 2>"$E2E_WORK/.stderr.Xvfb" &
    E2E_PIDS+=($!)
    e2e_until 10 grep -q '^[0-9]' "$displayFile" || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$displayFile")"
    xset r off
    # The characters outside the US keymap that tests type get keycodes of
    # their own before any program starts. Without them xdotool binds a spare
    # keycode for each such character and unbinds it right after the key; a
    # busy program that reads the keymap after the unbind loses the character.
    xmodmap -e "keycode 248 = eacute" -e "keycode 230 = degree"
    cd "$E2E_WORK"
}

# e2e_start PROGRAM [WINDOW-TITLE]: starts $ZEL_BIN/PROGRAM (or PROGRAM
# itself when it holds a "/") in the work folder and waits until its window
# exists; keys then go to it.
e2e_start() {
    local program=${1##*/} title=${2:-${1##*/}} path=$1
    [[ $path == */* ]] || path=$ZEL_BIN/$path
    "$path" 2>"$E2E_WORK/.stderr.$program" &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
    E2E_WINDOW=$(e2e_find_window "$title") || e2e_fail "no window titled $title"
    xdotool windowfocus --sync "$E2E_WINDOW"
}

# e2e_find_window TITLE [SECONDS]: the id of the visible window titled TITLE.
# A program may replace its first window by another while it sets up its
# renderer, so the id counts only once it has stood for a moment.
e2e_find_window() {
    local title=$1 tries=$(( ${2:-10} * 10 )) id last="" i
    for ((i = 0; i < tries; i++)); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | tail -n 1)
        if [ -n "$id" ] && [ "$id" = "$last" ]; then
            echo "$id"
            return 0
        fi
        last=$id
        sleep 0.1
    done
    return 1
}

# e2e_leave_introduction: from zel's introduction (a key, then Esc from its
# help page) to the data-entry screen.
e2e_leave_introduction() {
    e2e_wait_text 'evaluation of hot'
    e2e_keys space Escape
    e2e_wait_text 'F10 Quit'
}

# e2e_start_entry [PROGRAM]: starts zel (or PROGRAM, a zel of another
# folder) as e2e_start does and goes on to its data-entry screen.
e2e_start_entry() {
    e2e_start "${1:-zel}" zel
    e2e_leave_introduction
}

# e2e_programs_folder DIR PROGRAM...: an installation in DIR that holds only
# the programs named (in DIR/bin, as in $ZEL_BIN) and the texts (in
# DIR/share/zel); a test adds its stand-ins.
e2e_programs_folder() {
    local dir=$1 program
    shift
    mkdir -p "$dir/bin" "$dir/share/zel"
    for program in "$@"; do cp "$ZEL_BIN/$program" "$dir/bin/"; done
    cp "$ZEL_BIN"/../share/zel/{SETUP.DAT,LANGUAGE.DAT,TEXTS.*,nom.*,AIDE*} "$dir/share/zel/"
}

# e2e_hanging_engine DIR: a stand-in zelcalc in DIR/bin that never ends and
# ignores SIGTERM; each one started appends its pid to engine.pids in the
# work folder.
e2e_hanging_engine() {
    cat >"$1/bin/zelcalc" <<EOS
#!/bin/sh
echo \$\$ >>"$E2E_WORK/engine.pids"
trap '' TERM
while :; do sleep 0.1; done
EOS
    chmod +x "$1/bin/zelcalc"
}

# e2e_clear_message: help mode on and off in zel brings the normal status
# lines back over a message.
e2e_clear_message() {
    e2e_keys F1 Escape
    e2e_wait_text 'F1 Help \(Esc ends it\)'
}

# e2e_earlier_run MINUTES: a run of the complete suite in the work folder
# (zel, a situation of MINUTES, F4, its first page, F10 and yes to the quit
# question), whose four output files stand there afterwards.
e2e_earlier_run() {
    e2e_start_entry
    e2e_type "$1"
    e2e_keys F4
    e2e_wait_text 'HEAT-STRAIN SIMULATION RESULTS' 60
    e2e_keys space
    e2e_wait_text 'F10 Quit'
    e2e_keys F10
    e2e_answer_yes 'Situation not saved\. Quit anyway\? \(Y/N\)'
    e2e_wait_exit 0
    local f
    for f in ZEL-N.ASC ZEL-Y.ASC ZEL-N.G57 ZEL-Y.G57; do
        [ -s "$f" ] || e2e_fail "the earlier run left no $f"
    done
}

# e2e_no_results_page: zel shows no results page, and none follows on a key.
e2e_no_results_page() {
    grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown"
    e2e_keys space
    sleep 1
    e2e_read_screen
    grep -q 'HEAT-STRAIN SIMULATION RESULTS' .screen.txt && e2e_fail "a results page was shown after a key"
    return 0
}

# e2e_runs_refused REGEX: F6 "Y" and F5 in zel each end on the data-entry
# screen with the message REGEX; no report is written, no hand-off file, no
# grapher started.
e2e_runs_refused() {
    e2e_clear_message
    e2e_keys F6
    e2e_wait_text 'print the report'
    e2e_type Y
    e2e_keys Return
    e2e_wait_text "$1" 30
    [ ! -e OUTPUT.PRN ] || e2e_fail "a report was written: $(head -c 300 OUTPUT.PRN)"
    e2e_clear_message
    e2e_keys F5
    e2e_wait_text "$1" 30
    grep -q 'Plot which worker' .screen.txt && e2e_fail "F5 asked which run to plot"
    [ ! -e QQ.TMP ] || e2e_fail "F5 wrote QQ.TMP"
    xdotool search --onlyvisible --name '^grafzel$' >/dev/null && e2e_fail "the grapher was started"
    return 0
}

e2e_type() { xdotool type --delay "$E2E_DELAY_MS" -- "$1"; }
e2e_keys() { xdotool key --delay "$E2E_DELAY_MS" -- "$@"; }

# Closes the program's window as a window manager's close button would.
e2e_close_window() { "$ZEL_BIN/e2e_closewindow" "$E2E_WINDOW"; }

# e2e_wait_file FILE [REGEX [SECONDS]]: waits until FILE exists (and holds a
# line matching REGEX).
e2e_wait_file() {
    local file=$1 regex=${2:-} seconds=${3:-10}
    if [ -n "$regex" ]; then
        e2e_until "$seconds" grep -qE -- "$regex" "$file" 2>/dev/null || e2e_fail "$file never matched $regex"
    else
        e2e_until "$seconds" test -e "$file" || e2e_fail "$file never appeared"
    fi
}

# e2e_screenshot FILE: the program's window as a PNG.
e2e_screenshot() { import -window "$E2E_WINDOW" "$1"; }

# e2e_wait_exit STATUS [SECONDS]: the program ends, with that exit status.
e2e_wait_exit() {
    local want=$1 seconds=${2:-10}
    e2e_until "$seconds" e2e_program_ended || e2e_fail "the program did not end"
    local status=0
    wait "$E2E_PROGRAM_PID" || status=$?
    [ "$status" -eq "$want" ] || e2e_fail "exit status $status, expected $want"
}

e2e_program_ended() { ! kill -0 "$E2E_PROGRAM_PID" 2>/dev/null; }

# e2e_same_picture SCREENSHOT PNG [PIXELS]: the window, scaled down to the
# canvas size (nearest neighbour), shows the canvas PNG with at most PIXELS
# (default 0) pixels different. On the default 1280 × 1024 screen the
# window opens at 1280 × 960, twice the VGA canvas, so there one changed
# character cell is a difference; canvases that do not divide the window may
# need a small allowance.
e2e_same_picture() {
    local shot=$1 canvas=$2 allowed=${3:-0}
    local size
    size=$(identify -format '%wx%h' "$canvas")
    local scaled="$E2E_WORK/.scaled.png" differ
    convert "$shot" -sample "${size}!" "$scaled"
    differ=$(compare -metric AE "$scaled" "$canvas" null: 2>&1 || true)
    [ "${differ%%.*}" -le "$allowed" ] 2>/dev/null ||
        e2e_fail "window and canvas differ in $differ pixels"
}

# e2e_screen_text SCREENSHOT [CANVAS [CELL-HEIGHT]]: the text grid shown in
# the screenshot, one line per row ("~" for a cell crossed by a drawing).
# Defaults: the VGA canvas 640x480 with 8 × 16 cells.
e2e_screen_text() {
    local shot=$1 canvas=${2:-640x480} cell=${3:-16}
    convert "$shot" -sample "${canvas}!" -colorspace gray -depth 8 gray:- |
        "$ZEL_BIN/e2e_screentext" "${canvas%x*}" "${canvas#*x}" "$cell"
}

# e2e_read_screen: a screenshot of the window in $E2E_WORK/.screen.png and
# its text grid in $E2E_WORK/.screen.txt (VGA canvas, or $E2E_CANVAS and
# $E2E_CELL).
e2e_read_screen() {
    e2e_screenshot "$E2E_WORK/.screen.png" 2>/dev/null &&
        e2e_screen_text "$E2E_WORK/.screen.png" "${E2E_CANVAS:-640x480}" "${E2E_CELL:-16}" >"$E2E_WORK/.screen.txt" 2>/dev/null
}

# e2e_wait_screen SECONDS WHAT COMMAND...: reads the screen until COMMAND
# succeeds (it may look at .screen.txt), at most SECONDS; on failure prints
# the last screen text and fails with "the screen never showed WHAT".
e2e_wait_screen() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until e2e_read_screen && "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "e2e: the screen shows:" >&2
            cat "$E2E_WORK/.screen.txt" >&2 2>/dev/null || true
            e2e_fail "the screen never showed $what"
        fi
        sleep 0.1
    done
}

# e2e_wait_text REGEX [SECONDS]: waits until a line of the window's text
# grid matches REGEX (extended).
e2e_wait_text() {
    e2e_wait_screen "${2:-10}" "$1" grep -qE -- "$1" "$E2E_WORK/.screen.txt"
}

# e2e_answer_yes REGEX: waits until a question matching REGEX is shown and
# answers it "y" (F10 and F8 on a situation changed since it was loaded or
# saved ask "Situation not saved. Quit anyway? (Y/N)" and the like).
e2e_answer_yes() {
    e2e_wait_text "$1"
    e2e_type y
    e2e_keys Return
}

# e2e_choose_file NAME: at zel's load list (after F8), chooses NAME.SUR by
# its number in the list.
e2e_choose_file() {
    local number
    e2e_wait_text 'Number of the file to load'
    number=$(sed -nE "s/^ ([0-9]+) +: $1\$/\\1/p" "$E2E_WORK/.screen.txt")
    [ -n "$number" ] || e2e_fail "$1 is not in the load list"
    e2e_type "$number"
    e2e_keys Return
}

# e2e_plan WORK REST: F11 on the data-entry screen with the work and rest
# sequences and Enter for the three defaults (shift, cycle, worker), then
# waits for the answer's question.
e2e_plan() {
    e2e_keys F11
    e2e_wait_text 'Work sequence \(1 to 5; Enter leaves\)'
    e2e_type "$1"; e2e_keys Return
    e2e_type "$2"; e2e_keys Return
    e2e_keys Return Return Return
    e2e_wait_text 'Take this plan as the situation\? \(Y/N\)' 30
}

# e2e_wait_new_text [SECONDS]: waits until the text grid differs from the
# one read last (a page turned, a screen replaced).
e2e_wait_new_text() {
    local before
    before=$(cat "$E2E_WORK/.screen.txt")
    e2e_wait_screen "${1:-10}" "a change" e2e_text_differs "$before"
}
e2e_text_differs() { [ "$(cat "$E2E_WORK/.screen.txt")" != "$1" ]; }

# e2e_field_text FIELD: the value shown in a field of the data-entry screen
# read last (VGA value positions; the text starts two columns in, 6 columns
# wide). The posture shows its name (8 columns) at the value position
# itself, the sequence number right-aligned in 3.
E2E_VALUE_ROWS=(23 9 9 8 14 16 16 16 23 23 10 16 18)
E2E_VALUE_COLUMNS=(62 12 27 52 12 27 44 61 27 44 52 12 12)
e2e_field_text() {
    local row=${E2E_VALUE_ROWS[$1]} column=${E2E_VALUE_COLUMNS[$1]} first=2 width=6
    [ "$1" -eq 8 ] && { first=0; width=8; }
    [ "$1" -eq 0 ] && { first=0; width=3; }
    sed -n "${row}p" "$E2E_WORK/.screen.txt" | iconv -f UTF-8 -t CP437 |
        cut -b "$((column + first))-$((column + first + width - 1))" | tr -d ' '
}
# e2e_wait_field FIELD TEXT: waits until the field shows TEXT.
e2e_field_shows() { [ "$(e2e_field_text "$1")" = "$2" ]; }
e2e_wait_field() { e2e_wait_screen 10 "field $1 = $2" e2e_field_shows "$1" "$2"; }

# e2e_type_sequence DURATION TA TG RH VA M ICL: types fields 1 to 7 and 9 of
# the current sequence from field 1 in the main program, W 0. F2 after the air
# temperature, so that the mean radiant temperature follows it before the
# globe temperature is typed.
e2e_type_sequence() {
    e2e_keys Home
    e2e_type "$1"; e2e_keys Right
    e2e_type "$2"; e2e_keys F2 Right
    e2e_type "$3"; e2e_keys Right
    e2e_type "$4"; e2e_keys Right
    e2e_type "$5"; e2e_keys Right
    e2e_type "$6"; e2e_keys Right
    e2e_type "0"; e2e_keys Right Right
    e2e_type "$7"; e2e_keys Home F2
}

# e2e_keep FILE...: keeps screenshots as build artefacts, in the folder
# "screenshots" beside the programs' folder (or $E2E_SHOTS).
# The grapher started by zel (F5): e2e_grapher_window waits for its window and
# sends the keys there; e2e_back_to_zel ends it with F12 and goes back to
# zel's data-entry screen.
E2E_ZEL_WINDOW=""
e2e_grapher_window() {
    E2E_ZEL_WINDOW=$E2E_WINDOW
    E2E_WINDOW=$(e2e_find_window grafzel 20) || e2e_fail "no grapher window"
    xdotool windowfocus --sync "$E2E_WINDOW"
}
e2e_back_to_zel() {
    e2e_keys F12
    e2e_until 10 bash -c "! xdotool search --onlyvisible --name '^grafzel\$' >/dev/null" || e2e_fail "grafzel did not end"
    E2E_WINDOW=$E2E_ZEL_WINDOW
    xdotool windowfocus --sync "$E2E_WINDOW"
    e2e_wait_text 'F10 Quit'
}

# e2e_wait_chart FILE: the grapher window's picture once it is drawn and
# holds still.
e2e_chart_settled() {
    e2e_screenshot .chart.png || return 1
    [ -e .chart.before.png ] &&
        [ "$(compare -metric AE .chart.png .chart.before.png null: 2>&1 || true)" = 0 ] &&
        [ "$(convert .chart.png -format '%[fx:maxima]' info:)" != 0 ] && return 0
    mv .chart.png .chart.before.png
    return 1
}
e2e_wait_chart() {
    rm -f .chart.before.png
    e2e_until 20 e2e_chart_settled || e2e_fail "the chart never settled"
    mv .chart.png "$1"
}

# e2e_grapher_hardcopy PDF PROMPT-PNG: F10 for the grapher, then, once the
# chart without key help and the kit's prompt stand (kept as PROMPT-PNG), F10
# at the prompt (the kit drops keys typed before it); waits for the PDF.
e2e_grapher_hardcopy() {
    e2e_screenshot .before-print.png
    e2e_keys F10
    e2e_until 20 bash -c 'import -window "$1" .prompt.png && ! cmp -s <(convert .prompt.png rgb:-) <(convert .before-print.png rgb:-)' \
        _ "$E2E_WINDOW" || e2e_fail "F10 did not change the chart"
    e2e_wait_chart "$2"
    e2e_keys F10
    e2e_wait_file "$1" '' 20
}

e2e_keep() {
    local shots=${E2E_SHOTS:-$ZEL_BIN/../screenshots}
    mkdir -p "$shots"
    cp -- "$@" "$shots"/
}
