# zelcalc killed with SIGKILL at random moments of a 1000-minute run, over
# the outputs of an earlier run: whatever the moment, the folder never holds
# a new minute series beside the earlier results, nor new results beside the
# earlier series, and the next run leaves no temporary behind. E2E_KILLS
# kills (60 by default, well under a second).
source "$E2E_HARNESS"
e2e_begin

kills=${E2E_KILLS:-60}
{
    printf ' 1000 ,N\r\n'
    for m in $(seq 1 1000); do printf ' %d , 40 , 3 , 45 , .3 , 581.3616 , 0 , 2 , .5 , 0 , 0 \r\n' "$m"; done
} >ZEL.ASC
temporaries() { find . -name '.zel-tmp-*' -o -name '.zel.tmp*'; }

# How long a whole run takes here, in microseconds: the kills fall within it.
start=${EPOCHREALTIME/./}
"$ZEL_BIN/zelcalc" || e2e_fail "zelcalc failed on the work sequence"
span=$(( ${EPOCHREALTIME/./} - start + 500 ))

earlier=0 series_only=0 new=0
for ((k = 1; k <= kills; ++k)); do
    printf 'earlier results\r\n' >ZEL-N.ASC
    printf 'earlier series\r\n' >ZEL-N.G57
    "$ZEL_BIN/zelcalc" &
    pid=$!
    deadline=$(( ${EPOCHREALTIME/./} + RANDOM * span / 32768 ))
    while (( ${EPOCHREALTIME/./} < deadline )); do :; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    old_series=0 old_results=0 results=0
    [ "$(cat ZEL-N.G57)" = $'earlier series\r' ] && old_series=1
    if [ -s ZEL-N.ASC ]; then
        results=1
        [ "$(cat ZEL-N.ASC)" = $'earlier results\r' ] && old_results=1
    fi
    if ((!old_series && results && old_results)); then
        e2e_fail "kill $k: a new minute series beside the earlier results"
    fi
    if ((old_series && results && !old_results)); then
        e2e_fail "kill $k: new results beside the earlier series"
    fi
    if ((old_series)); then ((++earlier)); elif ((results)); then ((++new)); else ((++series_only)); fi
done
echo "zelcalc kills: $earlier left the earlier pair, $series_only a new series without results, $new the new pair"

"$ZEL_BIN/zelcalc" || e2e_fail "zelcalc failed after the kills"
[ -z "$(temporaries)" ] || e2e_fail "temporaries left: $(temporaries)"
[ "$(grep -c '' ZEL-N.ASC)" -eq 7 ] || e2e_fail "the results after the kills are not whole"
