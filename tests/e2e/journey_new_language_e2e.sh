# A language is its data files and one row of the language list. "XX" is
# made in the work folder from the English files: its label and help files,
# its texts (two of them changed, so that what shows is XX's own), and a row
# with the yes letter J and the decimal comma. zel starts in it, asks its
# question and takes J for yes; zel --report writes its PDF with XX's title
# and commas, and the CSV stays in its machine form. A texts file that lacks
# a name stops the start with the file and the name.
source "$E2E_HARNESS"
e2e_begin

texts=$ZEL_BIN/../share/zel
for file in "$texts"/nom.EN "$texts"/AIDE*.EN; do
    name=$(basename "$file" .EN)
    cp "$file" "$name.XX"
done
sed -e 's/^pdfDocumentTitle "\(.*\)"/pdfDocumentTitle "\1 (XX)"/' \
    -e 's/^quitUnsaved .*/quitUnsaved "XX: quit without saving? (J\/N)"\r/' \
    "$texts/TEXTS.EN" >TEXTS.XX
grep -q '(XX)' TEXTS.XX && grep -q 'J/N' TEXTS.XX || e2e_fail "TEXTS.XX not made"
cp "$texts/LANGUAGE.DAT" LANGUAGE.DAT
printf 'XX,"Test language",J,","\r\n' >>LANGUAGE.DAT
printf '3,0,1,177\r\n0\r\nXX\r\n' >SETUP.DAT

e2e_start_entry
e2e_type "30"
e2e_keys F2
e2e_wait_text '  30  '
e2e_keys F10
e2e_wait_text 'XX: quit without saving\? \(J/N\)'
e2e_type j
e2e_keys Return
e2e_wait_exit 0

cp "$ZEL_SOURCE/examples/FOUNDRY.SUR" .
"$ZEL_BIN/zel" --report FOUNDRY.SUR 2>report.err || e2e_fail "zel --report: $(cat report.err)"
pdftotext -layout FOUNDRY.PDF pdf.txt
grep -q 'Heat-stress assessment (XX)' pdf.txt || e2e_fail "not XX's title: $(head -n 5 pdf.txt)"
grep -qE ' 0,5 ' pdf.txt || e2e_fail "no decimal comma in the PDF: $(grep -m 3 Va pdf.txt)"
head -n 1 FOUNDRY.CSV | grep -q '^minute (min),sequence,' || e2e_fail "CSV header: $(head -n 1 FOUNDRY.CSV)"
sed -n 2p FOUNDRY.CSV | grep -qE ',[0-9]+\.[0-9]+,' || e2e_fail "CSV row: $(sed -n 2p FOUNDRY.CSV)"

# XX's texts without planWork.
grep -av '^planWork ' TEXTS.XX >TEXTS.tmp && mv TEXTS.tmp TEXTS.XX
e2e_start zel
E2E_CANVAS=640x400 e2e_wait_text 'No text planWork: TEXTS\.XX'
e2e_keys space
e2e_wait_exit 1
[ "$(cat .stderr.zel)" = "No text planWork: TEXTS.XX" ] || e2e_fail "zel said: $(cat .stderr.zel)"
