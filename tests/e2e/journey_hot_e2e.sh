# A hot situation whose rectal temperature passes 39.2 °C, beyond the range of
# the model's results (the results pages write ">39.2"): furnace tending at
# 40 °C for 90 min, then a rest. F6 "Y": the PDF says under its
# rectal-temperature chart at which minute each worker passes 39.2 °C, its
# sweat chart peaks at the largest SWp of each minute series (not at SWp +
# Eres), and the CSV flags each minute beyond the range for each worker.
# F5 "N": the grapher's rectal-temperature chart notes the minute, on the
# screen and on its hardcopy; its sweat chart's hardcopy peaks at the
# largest SWp too.
source "$E2E_HARNESS"
e2e_begin
for tool in pdftotext pdftoppm python3; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/deps.sh installs poppler-utils)"
done
peaks="python3 $ZEL_SOURCE/tests/e2e/chartpeaks.py"

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/tests/e2e/fixtures/HOT.SUR" .
mkdir spool
printf '#!/bin/sh\necho "$@" >> "%s/jobs"\n' "$PWD/spool" >spool/lp
chmod +x spool/lp
export PATH="$PWD/spool:$PATH"

e2e_start_entry
e2e_keys F8
e2e_choose_file HOT
e2e_wait_text 'File : HOT'
e2e_keys F6
e2e_wait_text 'print the report'
e2e_type Y
e2e_keys Return
e2e_wait_text 'Assessment report and minute series written: HOT.PDF, HOT.CSV' 60

# From the engine's minute series: the first minute whose tre (a 32-bit
# value) passes the 32-bit 39.2, and the largest SWp (column 47).
series_facts() {
    python3 - "$1" <<'PY'
import struct, sys
f32 = lambda x: struct.unpack('f', struct.pack('f', x))[0]
rows = [line.split(',') for line in open(sys.argv[1], encoding='cp437').read().splitlines()[1:]]
beyond = [int(float(r[0])) for r in rows if f32(float(r[54])) > f32(39.2)]
print(beyond[0] if beyond else 0, max(float(r[46]) for r in rows), max(float(r[55]) for r in rows))
PY
}
read -r firstN swpN outputN <<<"$(series_facts ZEL-N.G57)"
read -r firstY swpY outputY <<<"$(series_facts ZEL-Y.G57)"
[ "$firstN" -gt 0 ] && [ "$firstY" -gt 0 ] || e2e_fail "the situation does not pass 39.2 °C ($firstN, $firstY)"
# near A B TOLERANCE: |A - B| <= TOLERANCE
near() { python3 -c "import sys; sys.exit(abs($1 - $2) > $3)"; }

pdftotext -layout HOT.PDF text.txt
for worker in "Non-acclimatised worker: tre passes 39.2 °C, beyond the model's range, at minute $firstN" \
    "Acclimatised worker: tre passes 39.2 °C, beyond the model's range, at minute $firstY"; do
    grep -qF -- "$worker" text.txt || e2e_fail "HOT.PDF does not say '$worker'"
done
pages=$(pdfinfo HOT.PDF | sed -nE 's/^Pages: +([0-9]+)$/\1/p')
read -r peakN peakY <<<"$($peaks HOT.PDF "$pages" 1 1.4 C62828 1565C0 | tr '\n' ' ')"
near "$peakN" "$swpN" 3 || e2e_fail "the PDF's sweat chart peaks at $peakN for the largest SWp $swpN (SWp + Eres: $outputN)"
near "$peakY" "$swpY" 3 || e2e_fail "the PDF's sweat chart peaks at $peakY for the largest SWp $swpY (SWp + Eres: $outputY)"
pdftoppm -r 80 -f "$pages" -l "$pages" -singlefile -png HOT.PDF hot-charts

python3 - <<'PY' || e2e_fail "HOT.CSV does not flag the minutes beyond the model's range"
import csv, struct
f32 = lambda x: struct.unpack('f', struct.pack('f', x))[0]
rows = list(csv.reader(open('HOT.CSV', encoding='utf-8', newline='')))
header, rows = rows[0], rows[1:]
assert header[-2:] == ["non-acclimatised beyond the model's range (1 when tre > 39.2 °C)",
                       "acclimatised beyond the model's range (1 when tre > 39.2 °C)"], header[-2:]
for flag, column in (('N', -2), ('Y', -1)):
    series = [line.split(',') for line in open('ZEL-%s.G57' % flag, encoding='cp437').read().splitlines()[1:]]
    assert len(series) == len(rows)
    flags = [row[column] for row in rows]
    assert flags == ['1' if f32(float(g57[54])) > f32(39.2) else '0' for g57 in series], flag
    assert '1' in flags and '0' in flags
PY

# The grapher on the non-acclimatised worker.
e2e_keys F5
e2e_wait_text 'Plot which worker' 60
e2e_type n
e2e_keys Return
e2e_grapher_window
e2e_wait_chart tre-hot.png
# The note in light red between the title and the plotting area (rows 96 to
# 130 of the 960 of the picture; the plot's frame begins at 130).
python3 - tre-hot.png <<'PY' || e2e_fail "the grapher's chart has no note on the model's range"
import subprocess, sys
ppm = subprocess.run(['convert', sys.argv[1], '-resize', '1280x960!', 'ppm:-'], capture_output=True, check=True).stdout
magic, width, height, depth, pixels = ppm.split(maxsplit=4)
width = int(width)
red = lambda i: pixels[i] > 0xC0 and pixels[i + 1] < 0x90 and pixels[i + 2] < 0x90
rows = [y for y in range(int(height)) for x in range(width) if red((y * width + x) * 3)]
sys.exit(0 if len(rows) > 200 and 96 <= min(rows) and max(rows) < 130 else 1)
PY
e2e_grapher_hardcopy GRAF0001.PDF prompt-tre.png
e2e_wait_file spool/jobs 'GRAF0001.PDF' 20
pdftotext GRAF0001.PDF - | grep -F "tre passes 39.2 °C, beyond the model's range, at minute $firstN" >/dev/null ||
    e2e_fail "the hardcopy does not note the minute: $(pdftotext GRAF0001.PDF -)"
e2e_keys space
e2e_wait_chart tre-back.png
e2e_keys Next
e2e_wait_chart sweat-hot.png
e2e_grapher_hardcopy GRAF0002.PDF prompt-sweat.png
e2e_wait_file spool/jobs 'GRAF0002.PDF' 20
peak=$($peaks GRAF0002.PDF 1 0 1.74 000000)
near "$peak" "$swpN" 3 || e2e_fail "the grapher's sweat chart peaks at $peak for the largest SWp $swpN (SWp + Eres: $outputN)"
e2e_keys space
e2e_wait_chart sweat-back.png
e2e_back_to_zel

e2e_keep hot-charts.png tre-hot.png sweat-hot.png
e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
