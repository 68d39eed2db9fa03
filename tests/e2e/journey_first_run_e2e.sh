# A new user's first run in an empty folder: the introduction, the getting-
# started help paged to its end, the field help lines in help mode, help
# files from fields and from the indices, and F10 (ignored in help mode)
# ending the program with status 0. SETUP.DAT and the texts come from the
# programs' data folder.
source "$E2E_HARNESS"
e2e_begin

e2e_start zel
e2e_wait_text 'evaluation of hot and moderate working environments'
cp .screen.png first-run-introduction.png

# The getting-started help: every page shows its two header lines; a key
# turns the page until the data-entry screen comes.
e2e_keys space
e2e_wait_text '^ZEL HELP - Getting started'
pages=0
until grep -q 'F1 Help (Esc ends it)' .screen.txt; do
    grep -q '^ZEL HELP - Getting started' .screen.txt || e2e_fail "a help page without its header: $(cat .screen.txt)"
    pages=$((pages + 1))
    [ "$pages" -le 10 ] || e2e_fail "the getting-started help never ends"
    e2e_keys space
    e2e_wait_new_text
done
[ "$pages" -ge 2 ] || e2e_fail "the getting-started help had $pages pages"
e2e_wait_text 'F10 Quit'
grep -q 'New situation' .screen.txt || e2e_fail "no situation title on the data-entry screen"
cp .screen.png first-run-entry.png

# F1: help mode, the status lines show the help of the selected field and
# follow the highlight.
e2e_keys F1
e2e_wait_text '^ +~? *Duration of the sequence in whole minutes'
e2e_keys Right
e2e_wait_text 'Air temperature ta \(dry bulb\)'
grep -q 'F1 Help (Esc ends it)' .screen.txt && e2e_fail "help mode kept the normal status lines"

# F10 does nothing in help mode.
e2e_keys F10
sleep 1
e2e_program_ended && e2e_fail "F10 in help mode ended the program"

# F1 on the external work (field 7) opens its help file; Esc returns to the
# data-entry screen, still in help mode.
e2e_keys Right Right Right Right Right
e2e_wait_text 'External work'
e2e_keys F1
e2e_wait_text '^ZEL HELP - External work W'
cp .screen.png first-run-help-file.png
e2e_keys Escape
e2e_wait_text 'New situation'
# F2 on the metabolic rate (field 6): the table of metabolic rates.
e2e_keys Left
e2e_keys F2
e2e_wait_text '^ZEL HELP - Typical metabolic rates'
e2e_keys Escape
e2e_wait_text 'New situation'

# Esc ends help mode: the normal status lines come back.
e2e_keys Escape
e2e_wait_text 'F1 Help \(Esc ends it\)'

# F3: the indices; F1 and F2 there open the PMV and WBGT help, after which
# the indices come back.
e2e_keys F3
e2e_wait_text 'PMV = ?-?[.0-9]+ +PPD = +[0-9]+ % +WBGT = +[.0-9]+'
indices=$(grep 'PMV =' .screen.txt)
e2e_keys F1
e2e_wait_text '^ZEL HELP - Thermal comfort: PMV and PPD'
e2e_keys Escape
e2e_wait_text 'PMV ='
[ "$(grep 'PMV =' .screen.txt)" = "$indices" ] || e2e_fail "the indices changed after the PMV help"
e2e_keys F2
e2e_wait_text '^ZEL HELP - Heat stress: the WBGT index'
e2e_keys Escape
e2e_wait_text 'F2: help on WBGT'
e2e_keys space
e2e_wait_text 'F1 Help \(Esc ends it\)'

e2e_keep first-run-introduction.png first-run-entry.png first-run-help-file.png
e2e_keys F10
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"
# Nothing but what the harness itself keeps is left in the user's folder.
left=$(ls -A | grep -v -e '^\.' -e '^first-run-' || true)
[ -z "$left" ] || e2e_fail "the first run left files: $left"
