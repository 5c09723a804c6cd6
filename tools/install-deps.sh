#!/usr/bin/env bash
# Installs the packages the build and the tests need, if any is missing (Debian).
set -euo pipefail
packages=(cmake g++ make libncurses-dev libgtest-dev tmux clang-format clang-tidy groff-base)
# The package's test: Debian's package checker.
packages+=(lintian)
# The Windows build: the cross compiler, GoogleTest's sources for it, and wine to run its tests.
packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
# The published texts and the neighbouring tools the end-to-end tests of USFM and OSIS use, and
# the XML parser of the OSIS reader.
packages+=(bibledit-data libexpat1-dev u2o libsword-utils sword-text-kjv sword-text-web)
# The KJV module's verses written as an OSIS document by a test, through the library's Python
# binding.
packages+=(python3-sword)
# The Windows build fetches and unpacks expat's Debian source package with apt-get and
# dpkg-source.
packages+=(dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
