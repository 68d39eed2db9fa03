#!/usr/bin/env bash
# CI's check of what a new user meets on a bare Debian machine, in chroots
# of a minimal Debian (debootstrap's minbase: sh, bash, apt, no make, no
# git, no compiler) of the suite this machine runs:
#
# 1. The README's two commands, as written, in the source tarball of
#    `make dist` unpacked there: `./start` installs what it needs, builds and
#    starts zel (which, without a display, says so and ends with status 1),
#    then `./test` builds with the tests and runs the whole suite, which
#    must pass.
# 2. The Debian package of `make package`, in another such chroot:
#    `apt-get install ./zel_VERSION_ARCH.deb` brings its dependencies,
#    `zel --report` on the installed FOUNDRY example writes its reports and
#    `zelcalc --help` answers; `apt-get remove zel` then leaves no file of
#    the package.
#
# Each chroot runs in a mount namespace of its own (its /proc, /dev/pts and
# /dev/shm vanish with it). Needs root, debootstrap and the package
# registry. WORK names the scratch folder (default: a new one in /tmp),
# JOBS the build jobs (default: the cores).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "bare-machine: needs root (chroot, mount)" >&2; exit 1; }
jobs=${JOBS:-$(nproc)}
work=${WORK:-$(mktemp -d /tmp/zel-bare.XXXXXX)}
mkdir -p "$work"
trap 'rm -rf --one-file-system "$work"' EXIT
version=$(sed -nE 's/^project.zel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

fail() {
    echo "bare-machine: $*" >&2
    exit 1
}

# in_chroot ROOT COMMAND: COMMAND run by sh as root in ROOT, with the
# virtual file systems a Debian system has, in a new mount namespace, in
# root's home folder there; no display and no terminal.
in_chroot() {
    local chroot=$1
    shift
    env -i \
        unshare --mount --pid --fork --propagation private sh -c '
            mount -t proc proc "$1/proc"
            mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts"
            mount -t tmpfs tmpfs "$1/dev/shm"
            exec chroot "$1" su -l -c "$2"' sh "$chroot" "$*" </dev/null
}

start=$SECONDS
debootstrap --variant=minbase "$suite" "$work/base" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap $suite failed"; }
echo "bare-machine: minimal $suite in $((SECONDS - start)) s"

# 1. The README's commands in the release tarball.
cp -a "$work/base" "$work/source"
make dist >/dev/null
mv "zel-$version.tar.gz" "$work/source/tmp/"
in_chroot "$work/source" "tar -xzf /tmp/zel-$version.tar.gz"
for tool in make git cc; do
    in_chroot "$work/source" "command -v $tool" && fail "the minimal system has $tool"
done
start=$SECONDS
status=0
in_chroot "$work/source" "cd zel-$version && ./start JOBS=$jobs" >"$work/start.log" 2>&1 || status=$?
grep -q '^No display: ' "$work/start.log" ||
    { tail -n 30 "$work/start.log" >&2; fail "./start did not get to start zel (status $status)"; }
in_chroot "$work/source" "test -s zel-$version/run/SETUP.DAT" || fail "./start prepared no working folder run/"
echo "bare-machine: ./start built and started zel in $((SECONDS - start)) s"
start=$SECONDS
in_chroot "$work/source" "cd zel-$version && ./test JOBS=$jobs" >"$work/test.log" 2>&1 ||
    { tail -n 60 "$work/test.log" >&2; fail "./test failed"; }
grep -E '^[0-9]+% tests passed' "$work/test.log"
echo "bare-machine: ./test in $((SECONDS - start)) s"
rm -rf --one-file-system "$work/source"

# 2. The package, installed, used and removed.
start=$SECONDS
make package JOBS="$jobs" >"$work/package.log" 2>&1 || { tail -n 30 "$work/package.log" >&2; fail "make package failed"; }
deb=$(ls build-package/zel_"$version"_*.deb)
cp -a "$work/base" "$work/package"
cp "$deb" "$work/package/tmp/"
deb=$(basename "$deb")
in_chroot "$work/package" "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/$deb" \
    >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log" >&2; fail "apt-get install ./$deb failed"; }
in_chroot "$work/package" 'dpkg-query -L zel' >"$work/files"
in_chroot "$work/package" 'mkdir study && cd study && zel --report /usr/share/zel/examples/FOUNDRY.SUR &&
    zelcalc --help >/dev/null' >"$work/report.log" 2>&1 ||
    { cat "$work/report.log" >&2; fail "the installed zel --report or zelcalc --help failed"; }
for report in OUTPUT.PRN FOUNDRY.PDF FOUNDRY.CSV; do
    in_chroot "$work/package" "test -s study/$report" || fail "the installed zel --report wrote no $report"
done
in_chroot "$work/package" 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq zel' >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; fail "apt-get remove zel failed"; }
left=()
while read -r path; do
    [ -e "$work/package$path" ] && [ ! -d "$work/package$path" ] && left+=("$path")
done <"$work/files"
for folder in /usr/share/zel /usr/share/doc/zel; do
    [ -e "$work/package$folder" ] && left+=("$folder")
done
[ ${#left[@]} -eq 0 ] || fail "apt-get remove zel left: ${left[*]}"
echo "bare-machine: $deb installed, used and removed in $((SECONDS - start)) s"
