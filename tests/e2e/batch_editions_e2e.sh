# zel --report --editions and a situation file of the current editions,
# without a display. The specified editions are what no option gives, byte
# for byte (text report, CSV). Under the current editions the foundry's
# and the road works' reports cite ISO 7933:2023 and ISO 7243:2017 in the
# text report, the PDF and the CSV, give one water-loss limit and the 2017
# WBGT references, and the plan names the model's edition. A file of a 60 kg
# worker who may not drink, walking in reflective clothing, reports his one
# limit of 3 % (1800 g), in the report and in the plan, and differs from
# the standard worker's.
source "$E2E_HARNESS"
e2e_begin

printf '3,0,1,177\r\n0\r\nEN\r\n' >SETUP.DAT
cp "$ZEL_SOURCE"/examples/{FOUNDRY,ROADWORK}.SUR .
batch() { env -u DISPLAY "$ZEL_BIN/zel" --report "$@" 2>batch.err || e2e_fail "zel --report $*: $(cat batch.err)"; }

batch FOUNDRY.SUR
mv OUTPUT.PRN plain.prn; mv FOUNDRY.CSV plain.csv
batch --editions specified FOUNDRY.SUR
cmp -s OUTPUT.PRN plain.prn || e2e_fail "--editions specified changed the text report"
cmp -s FOUNDRY.CSV plain.csv || e2e_fail "--editions specified changed the CSV"
rm OUTPUT.PRN

batch --editions current FOUNDRY.SUR ROADWORK.SUR
report=$(iconv -f CP437 -t UTF-8 OUTPUT.PRN)
for name in FOUNDRY ROADWORK; do
    pdf=$(pdftotext -layout "$name.PDF" -)
    for said in "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998" "Water-loss limit (5 % of body mass):" \
        "Ref. accl." "Time-weighted hour of ISO 7243:2017"; do
        grep -qF -- "$said" <<<"$pdf" || e2e_fail "$name.PDF does not say '$said'"
    done
    ! grep -qF "7.5 %" <<<"$pdf" || e2e_fail "$name.PDF has two limits"
    [ "$(head -n 1 "$name.CSV")" = $'"ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998; worker 75 kg, 180 cm, drinking allowed"\r' ] ||
        e2e_fail "$name.CSV: $(head -n 1 "$name.CSV")"
done
for said in "WBGT after ISO 7243:2017" "predicted heat strain after" "References at M 350 W: acclimatised" \
    "3750 g  (this worker)"; do
    grep -qF -- "$said" <<<"$report" || e2e_fail "the text report does not say '$said'"
done
! grep -qF "(95 % of workers)" <<<"$report" || e2e_fail "the text report has two limits"

env -u DISPLAY "$ZEL_BIN/zel" --report --editions current --plan 1,2 ROADWORK.SUR >plan.txt 2>batch.err || e2e_fail "$(cat batch.err)"
[ "$(tail -n 1 plan.txt)" = "ROADWORK.SUR: ISO 7933:2023; worker 75 kg, 180 cm, drinking allowed." ] || e2e_fail "$(cat plan.txt)"

# The road works for a 60 kg worker who may not drink, walking at 1 m/s in
# the sun in reflective clothing over a third of the body.
{ cat ROADWORK.SUR
  printf 'EDITIONS,current\r\nWORKER, 60 , 1.65 , 0 \r\nSEQUENCE, 1 , 1 , 90 , .3 , .9 , 1 , 1 , 0 \r\n'; } >LIGHT.SUR
rm OUTPUT.PRN
batch --editions current ROADWORK.SUR
road=$(iconv -f CP437 -t UTF-8 OUTPUT.PRN)
rm OUTPUT.PRN
batch LIGHT.SUR
light=$(iconv -f CP437 -t UTF-8 OUTPUT.PRN)
for said in "Worker: 60 kg, 165 cm, drinking not allowed" "water loss 3 % of body mass (1800 g)" \
    "Water-loss limit (3 % of body mass):" "1800 g  (this worker)" "WBGT (ISO 7243:2017, solar load) ="; do
    grep -qF -- "$said" <<<"$light" || e2e_fail "LIGHT's report does not say '$said'"
done
# The plan protects him by his own limit, 3 % of 60 kg.
env -u DISPLAY "$ZEL_BIN/zel" --report --plan 1,2 LIGHT.SUR >plan.txt 2>batch.err || e2e_fail "$(cat batch.err)"
grep -q '^LIGHT.SUR: Work .* below 38 °C and below 1800 g over 480 min\.$' plan.txt || e2e_fail "$(cat plan.txt)"
[ "$(tail -n 1 plan.txt)" = "LIGHT.SUR: ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed." ] || e2e_fail "$(cat plan.txt)"
first_loss() { sed -n '/^Sequence 1 /,/^Sequence 2 /p' | grep 'Cumulated water loss'; }
[ -n "$(first_loss <<<"$road")" ] && [ "$(first_loss <<<"$light")" != "$(first_loss <<<"$road")" ] ||
    e2e_fail "the light worker lost as much water as the standard one: $(first_loss <<<"$light")"

status=0
env -u DISPLAY "$ZEL_BIN/zel" --report --editions 2023 FOUNDRY.SUR 2>batch.err || status=$?
[ "$status" -eq 2 ] && [ "$(head -n 1 batch.err)" = "--editions takes specified or current, not 2023" ] ||
    e2e_fail "status $status: $(cat batch.err)"
