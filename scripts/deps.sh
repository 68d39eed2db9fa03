#!/usr/bin/env bash
# Installs the Debian packages a command needs, when any is missing. Uses
# sudo when not root.
#
#   scripts/deps.sh run     building the three programs and running them (make run;
#                           make itself comes with build-essential)
#   scripts/deps.sh test    and the test suite (make test)
#   scripts/deps.sh package and the Debian package (make package)
#   scripts/deps.sh bench   and the benchmarks (make bench)
#   scripts/deps.sh extra   and CI's sanitizer, fuzzing and bare-machine stage (scripts/ci-extra.sh)
set -euo pipefail

run=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev zlib1g-dev
  fonts-dejavu-core console-data console-setup-linux
)
test=(
  "${run[@]}"
  libgtest-dev libgmock-dev libx11-dev
  xvfb xdotool x11-apps x11-utils x11-xserver-utils imagemagick ghostscript poppler-utils
  man-db strace python3 tmux
)
bench=("${test[@]}" libbenchmark-dev time)
# CPack's DEB generator finds the programs with file(1) and their library
# dependencies with dpkg-shlibdeps (dpkg-dev, in build-essential).
package=("${run[@]}" file)
# The clang runtime package of the distribution's default clang; the
# minimal Debian of the bare-machine check.
extra=("${test[@]}" clang llvm libclang-rt-dev debootstrap)

case ${1:-} in
  run) packages=("${run[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  package) packages=("${package[@]}") ;;
  extra) packages=("${extra[@]}") ;;
  *) echo "usage: scripts/deps.sh run|test|bench|package|extra" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
