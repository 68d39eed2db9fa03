# The assessment a hygienist hands over: the foundry example loaded (F8), its
# indices (F3, with the validity mark), its first results page (F4, with the
# heat-strain model's range), then F6 "Y". Beside OUTPUT.PRN, byte for byte
# the report as it always was, F6 writes FOUNDRY.PDF and FOUNDRY.CSV and
# names them on the status line. The PDF: A4, its pages numbered, every
# section there, fonts embedded, both workers' curves drawn. The CSV: read by
# Python's csv module, one row a minute, the values of both minute series.
source "$E2E_HARNESS"
e2e_begin
for tool in pdfinfo pdftotext pdffonts pdftoppm python3; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/deps.sh installs poppler-utils)"
done

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE/examples/FOUNDRY.SUR" .
e2e_start_entry
e2e_keys F8
e2e_wait_text 'Number of the file to load'
e2e_type 1
e2e_keys Return
e2e_wait_text 'File : FOUNDRY'

# Pouring: ta 38 °C and tr 70 °C lie outside ISO 7730's ranges.
e2e_keys F3
e2e_wait_text 'Outside validated range: ISO 7730 ta, tr, PMV'
cp .screen.png assessment-indices.png
e2e_keys space
e2e_wait_text 'F10 Quit'
# Help mode on tr: the reason, with the range.
e2e_keys F1 Right Right Down
e2e_wait_text 'ISO 7730: tr 70 °C \(10 \.\.\. 40\)'
e2e_keys Escape
e2e_wait_text 'F10 Quit'
grep -q 'ISO 7730: tr' .screen.txt && e2e_fail "the reason stays after help mode"

# Sequence 2 (a rest at 120 W, 66.7 W/m²) lies below ISO 7933's 100 W/m².
e2e_keys F4
e2e_wait_text 'equence 1 of 8' 60
grep -q 'Outside the validated range' .screen.txt && e2e_fail "page 1 marks a sequence inside ISO 7933's range"
e2e_keys space
e2e_wait_text 'equence 2 of 8'
grep -qE 'Outside the validated range of ISO 7933: M 66.7 W/m² \(100 \.\.\. 450\)' .screen.txt ||
    e2e_fail "page 2 has no ISO 7933 mark: $(grep -i outside .screen.txt)"
cp .screen.png assessment-results-2.png
for page in 3 4 5 6 7 8; do
    e2e_keys space
    e2e_wait_text "equence $page of 8"
done
e2e_keys space
e2e_wait_text 'F10 Quit'

e2e_keys F6
e2e_wait_text 'print the report'
e2e_type Y
e2e_keys Return
e2e_wait_text 'Assessment report and minute series written: FOUNDRY.PDF, FOUNDRY.CSV' 60
cp .screen.png assessment-written.png

# OUTPUT.PRN: the report as it was before the assessment files existed.
sed "s/@DATE@/$(date +%m-%d-%Y)/" "$ZEL_SOURCE/tests/e2e/fixtures/FOUNDRY-report.prn" >expected.prn
cmp -s expected.prn OUTPUT.PRN || e2e_fail "OUTPUT.PRN differs from the report of the Parts:
$(diff <(iconv -f CP437 -t UTF-8 expected.prn) <(iconv -f CP437 -t UTF-8 OUTPUT.PRN) | head -20)"

# The PDF.
pdfinfo FOUNDRY.PDF >info.txt || e2e_fail "FOUNDRY.PDF is not a PDF"
grep -qE '^Page size: +595\.2[0-9]* x 841\.8[0-9]* pts \(A4\)' info.txt || e2e_fail "not A4: $(grep 'Page size' info.txt)"
pages=$(sed -nE 's/^Pages: +([0-9]+)$/\1/p' info.txt)
[ "$pages" -ge 3 ] || e2e_fail "FOUNDRY.PDF has $pages pages"
pdffonts FOUNDRY.PDF | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
    e2e_fail "a font is not embedded: $(pdffonts FOUNDRY.PDF)"
pdftotext -layout FOUNDRY.PDF text.txt
for expected in 'Heat-stress assessment' 'Foundry: pouring, fettling and rests' 'FOUNDRY.SUR' "$(date +%Y-%m-%d)" \
    '1. Work sequences' '2. Comfort and heat-stress indices' '3. Predicted heat strain' \
    '4. The whole situation, minute by minute' 'Sequence 8 of 8' 'Rectal temperature 38 °C' \
    'Shorter of Tre 38 °C and 5 % water loss' 'Outside the validated range of ISO 7730: ta 38 °C \(10 … 30\), tr 70 °C \(10 … 40\)' \
    'Outside the validated range of ISO 7933: M 66.7 W/m² \(100 … 450\)' 'Non-acclimatised worker' \
    'Acclimatised worker' 'limit 38 °C' "Page $pages of $pages"; do
    grep -qE -- "$expected" text.txt || e2e_fail "FOUNDRY.PDF has no '$expected'"
done
# Both workers' curves on the charts page.
pdftoppm -r 50 -f "$pages" -l "$pages" -singlefile FOUNDRY.PDF charts
python3 - charts.ppm <<'EOF' || e2e_fail "the charts page lacks a worker's curve"
import sys
data = open(sys.argv[1], 'rb').read()
magic, width, height, depth, pixels = data.split(maxsplit=4)
assert magic == b'P6' and depth == b'255'
near = lambda px, rgb: all(abs(px[i] - rgb[i]) < 40 for i in range(3))
count = [0, 0]
for i in range(0, len(pixels) - 2, 3):
    px = pixels[i:i + 3]
    count[0] += near(px, (0xC6, 0x28, 0x28))
    count[1] += near(px, (0x15, 0x65, 0xC0))
sys.exit(0 if min(count) > 100 else 1)
EOF

# The CSV: 180 minutes, the two series as the engine wrote them.
python3 - <<'EOF' || e2e_fail "FOUNDRY.CSV does not hold the minute series"
import csv
rows = list(csv.reader(open('FOUNDRY.CSV', encoding='utf-8', newline='')))
header, rows = rows[0], rows[1:]
assert header[:2] == ['minute (min)', 'sequence'], header[:3]
assert 'non-acclimatised rectal temperature (°C)' in header and 'acclimatised cumulated water loss (g)' in header
assert len(header) == 2 + 2 * 56 + 2 and len(rows) == 180, (len(header), len(rows))
for flag, offset in (('N', 2), ('Y', 58)):
    series = [line.split(',') for line in open('ZEL-%s.G57' % flag, encoding='cp437').read().splitlines()[1:]]
    for row, g57 in zip(rows, series):
        assert float(row[0]) == float(g57[0])
        assert [float(v) for v in row[offset:offset + 56]] == [float(v) for v in g57[1:]], row[0]
assert [r[1] for r in rows[19:21]] == ['1', '2'] and rows[-1][1] == '8'
EOF

e2e_keep assessment-indices.png assessment-results-2.png assessment-written.png
e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
