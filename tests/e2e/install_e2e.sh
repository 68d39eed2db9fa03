# The installed suite: cmake --install puts the three programs in bin/, the
# texts, the default setup and the examples in share/zel, the manual pages
# in share/man/man1 and the user guide in share/doc/zel; the installed
# programs name the installed texts in their --help, and not the build's; the
# installed zel, started in an empty folder, reads the installed texts (a
# changed installed label shows on its introduction), shows on F8 where the
# installed examples are, takes a folder's own setup before the installed
# one, runs the installed engine (F4), and ends with F10 and status 0.
source "$E2E_HARNESS"
e2e_begin

build=$(cd "$ZEL_BIN/.." && pwd)
prefix="$E2E_WORK/prefix"
cmake --install "$build" --prefix "$prefix" >install.log 2>&1 || e2e_fail "cmake --install failed: $(cat install.log)"

for program in zel zelcalc grafzel; do
    [ -x "$prefix/bin/$program" ] || e2e_fail "bin/$program not installed"
done
data="$prefix/share/zel"
for text in SETUP.DAT LANGUAGE.DAT TEXTS.EN TEXTS.FR nom.EN nom.FR AIDE.EN AIDE.FR; do
    [ -s "$data/$text" ] || e2e_fail "share/zel/$text not installed"
done
for topic in 1 2 3 4 5 PMV WBGT ZEL INTR; do
    for language in EN FR; do
        [ -s "$data/AIDE$topic.$language" ] || e2e_fail "share/zel/AIDE$topic.$language not installed"
    done
done
ls "$data"/examples/*.SUR >/dev/null 2>&1 || e2e_fail "no example situations installed"
for page in zel zelcalc grafzel; do
    [ -s "$prefix/share/man/man1/$page.1" ] || e2e_fail "share/man/man1/$page.1 not installed"
done
doc="$prefix/share/doc/zel"
[ -s "$doc/guide.md" ] || e2e_fail "share/doc/zel/guide.md not installed"
installed_data=$(cd "$data" && pwd -P)
for program in zel grafzel; do
    # The help is taken whole first: grep -q ends at its first match, and a
    # program still writing then dies of SIGPIPE, which pipefail reports.
    help=$("$prefix/bin/$program" --help)
    grep -qx "  $installed_data" <<<"$help" || e2e_fail "$program --help does not name $installed_data"
    # An installed program does not look into the tree it was built in.
    if grep -qF "  $build/" <<<"$help"; then e2e_fail "$program --help names the build tree"; fi
done
# The installed texts are code page 437 with CR LF line ends.
head -n 1 "$data/nom.EN" | grep -q $'\r$' || e2e_fail "nom.EN lines do not end in CR LF"

# An empty working folder: the installed setup and labels.
mkdir work
cd work
sed -i 's/^61,.*/61,"ZEL  -  installed labels in use"\r/' "$data/nom.EN"
e2e_start "$prefix/bin/zel"
e2e_wait_text 'ZEL  -  installed labels in use'
e2e_keys space Escape
e2e_wait_text 'F10 Quit'
cp ../.screen.png ../installed-entry.png
# F8 here: no situation files, and where the installed examples are, from
# the heading's column 10; no number to ask for, a key goes back.
e2e_keys F8
e2e_wait_text 'Press a key to go back\.'
sed -n 7p ../.screen.txt | grep -q '^         No situation files here\. Examples:' ||
    e2e_fail "F8's note is not in column 10: $(sed -n 7p ../.screen.txt)"
shown=$(sed -n '7p;8p' ../.screen.txt | awk '{ $1 = $1 } NF { line = line (line == "" ? "" : " ") $0 } END { print line }')
[ "$shown" = "No situation files here. Examples: $installed_data/examples" ] || e2e_fail "F8 shows: $shown"
grep -q 'Number of the file' ../.screen.txt && e2e_fail "F8 asks for a number with no file to choose"
e2e_keys space
e2e_wait_text 'F10 Quit'
e2e_keys F10
e2e_wait_exit 0
[ -z "$(ls -A)" ] || e2e_fail "zel left files in the empty folder: $(ls -A)"

# The folder's own setup (French) wins over the installed one; the French
# texts still come from the installed data.
printf '3,0,1,177\r\n0\r\nFR\r\n' >SETUP.DAT
e2e_start "$prefix/bin/zel"
e2e_wait_text 'valuation des ambiances thermiques chaudes'
e2e_keys space Escape
e2e_wait_text 'F10'
# F4 runs the installed engine beside the installed zel: a results page.
e2e_type "30"
e2e_keys F4
e2e_wait_text 'quence 1 sur 1' 60
e2e_keys space
e2e_wait_text 'F10'
head -n 1 ZEL.ASC | grep -q '^ 30 ,Y' || e2e_fail "ZEL.ASC holds $(head -n 1 ZEL.ASC)"
[ -s ZEL-N.ASC ] && [ -s ZEL-Y.G57 ] || e2e_fail "the installed engine left no results"
e2e_keys F10
e2e_answer_yes 'Situation non enregistr.e\. Quitter quand m.me \? \(O/N\)'
e2e_wait_exit 0
[ ! -s "$E2E_WORK/.stderr.zel" ] || e2e_fail "zel wrote: $(cat "$E2E_WORK/.stderr.zel")"

# The installed batch command, without a display, in an empty folder on the
# installed examples where they lie: the installed setup and labels (the
# changed label heads each report), and the folder gets only the reports:
# the text report and each example's PDF and CSV.
mkdir ../batch-work
cd ../batch-work
examples=("$data"/examples/*.SUR)
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/zel" --report "${examples[@]}" 2>"$E2E_WORK/.stderr.batch" ||
    e2e_fail "the installed zel --report failed: $(cat "$E2E_WORK/.stderr.batch")"
reports="OUTPUT.PRN"
for example in "${examples[@]}"; do
    name=$(basename "$example" .SUR)
    reports+=" $name.CSV $name.PDF"
done
[ "$(LC_ALL=C ls -A | tr '\n' ' ')" = "$(tr ' ' '\n' <<<"$reports" | LC_ALL=C sort | tr '\n' ' ')" ] ||
    e2e_fail "the batch left in the folder: $(ls -A)"
[ "$(grep -ac 'ZEL  -  installed labels in use' OUTPUT.PRN)" -eq "${#examples[@]}" ] ||
    e2e_fail "OUTPUT.PRN does not hold one report per example"
