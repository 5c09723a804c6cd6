#!/usr/bin/env bash
# Fetches Debian's source package of expat 2.5.0 (the release Debian's libexpat1-dev is built
# from, with Debian's patches applied) and unpacks it into DEST, for the Windows build: Debian
# ships no expat for mingw-w64. The system's apt configuration stays as it is: the source list,
# the package lists and the cache are folders of this script's own, beside DEST.
set -euo pipefail
dest=${1:?usage: fetch-expat-source.sh DEST}
release=2.5.0
work="$dest.apt"
rm -rf "$work" "$dest"
mkdir -p "$work/parts" "$work/lists/partial" "$work/cache/archives/partial" "$work/fetched"
# The machine's own Debian mirror, for sources; deb.debian.org where it names none.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$work/parts/debian-src.sources"
  : >"$work/sources.list"
else
  printf '%s\n' 'deb-src http://deb.debian.org/debian bookworm main' \
    'deb-src http://deb.debian.org/debian-security bookworm-security main' >"$work/sources.list"
fi
apt_options=(
  -o "Dir::Etc::SourceList=$work/sources.list"
  -o "Dir::Etc::SourceParts=$work/parts"
  -o "Dir::State::Lists=$work/lists"
  -o "Dir::Cache=$work/cache"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" -q update
(cd "$work/fetched" && apt-get "${apt_options[@]}" -q source --download-only expat)
dsc=$(find "$work/fetched" -name "expat_${release}-*.dsc" | head -n 1)
if [ -z "$dsc" ]; then
  echo "fetch-expat-source.sh: the mirror holds no expat ${release} source package" >&2
  exit 1
fi
# apt checked the files against the mirror's signed index; the .dsc's own signature needs a
# keyring that a build machine does not have.
dpkg-source --no-check -x "$dsc" "$dest" >/dev/null
rm -rf "$work"
