#!/usr/bin/env bash
# Makes the zip Windows users unpack: kelvoran.exe, the four reference files and the folder of
# shipped versifications beside it, the manual as KELVORAN.TXT (rendered from doc/kelvoran.1
# with groff), README.txt and LICENSE.txt, the texts with CR LF line ends. Without an argument
# it builds the win64 preset (cross-compiled with mingw-w64) first; with a build directory it
# packs that build's kelvoran.exe as it stands. The zip is written into the build directory
# (CMake writes it: no zip tool is needed) and its path printed; nothing is written into the
# source tree.
# Usage: tools/package-windows.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(kelvoran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="kelvoran-${version}-win64"
if [ $# -eq 0 ]; then
  bash tools/install-deps.sh
  cmake --preset win64
  cmake --build --preset win64 --target kelvoran -j "$(nproc 2>/dev/null || echo 2)"
  build=build/win64
else
  build=$1
fi
build=$(realpath "$build")
[ -f "$build/kelvoran.exe" ] || { echo "no kelvoran.exe in $build" >&2; exit 1; }

crlf() { sed 's/$/\r/'; }
stage="$build/package/${name}"
rm -rf "$build/package"
mkdir -p "$stage"
# Without the debugging information the build keeps for its own tests.
x86_64-w64-mingw32-strip -o "$stage/kelvoran.exe" "$build/kelvoran.exe"
cp share/messages.txt share/orphd.str share/bible.tob share/bible.tov "$stage/"
mkdir "$stage/versifications"
cp share/versifications/README share/versifications/*.tob share/versifications/*.tov \
  "$stage/versifications/"
# Plain ASCII, without the overstrikes and escapes a terminal would draw as bold or underline.
groff -man -Tascii -P-cbou doc/kelvoran.1 | crlf >"$stage/KELVORAN.TXT"
crlf <LICENSE >"$stage/LICENSE.txt"
crlf >"$stage/README.txt" <<'TEXT'
Kelvoran for Windows

Kelvoran turns Bible texts (plain text, list files, RTF documents, USFM books, OSIS XML
documents) into verse-marked EXP files, checks EXP files, and leaves a job log beside each
source. KELVORAN.TXT is the whole manual; LICENSE.txt the licence (MIT).

Unpack the zip into a folder of its own. The four reference files (messages.txt, orphd.str,
bible.tob, bible.tov) and the folder versifications stay beside kelvoran.exe. That folder holds
the numbering systems of the field as table pairs (KJVA, NRSVA, Vulg and fifteen more), which a
user table's name takes: kelvoran.exe verify --table NRSVA C:\texts\WEB.EXP

Start it in a console window in the folder that holds your texts:

    kelvoran.exe C:\texts

or drop a folder onto kelvoran.exe. Started by a double click, it starts in its own folder.
The console window must be at least 80 columns wide and 25 rows high.

Keys in the file grid: the arrow keys move, Enter converts or checks the file (or enters the
folder), V shows the entry's EXP file, L its job log, D changes the drive (a drive letter,
/ for the root of the current drive, ~ for your user folder), Esc asks whether to quit.

The command line runs the same jobs without the grid and without waiting for a key:

    kelvoran.exe convert --check C:\texts\GEN.TXT     convert, then check the new EXP file
    kelvoran.exe check C:\texts\GEN.EXP               check an EXP file (backup GEN.SAV)
    kelvoran.exe verify C:\texts\GEN.EXP              compare it with the book and verse tables
    kelvoran.exe --help                               every option

Wildcards: the console (cmd) leaves * and ? to the program, and kelvoran.exe expands them
in each FILE itself, the files in the order of their names (a pattern that matches no file
stays as written, and that FILE fails):

    kelvoran.exe convert --check C:\texts\*.TXT

Published USFM books (.usfm, .sfm) and OSIS documents (.osis, .xml) convert one by one, or
join, in any mix, into one EXP file in the order of the book table:

    kelvoran.exe convert web.osis
    kelvoran.exe convert --into WEB.EXP web\*.usfm
    kelvoran.exe convert --into ALL.EXP web.osis extra\*.usfm

Exit status:
    0  every job was done; for verify: no FILE has a finding
    1  a job was not done, or a reference file is missing or faulty; for verify: a FILE
       has a finding or could not be verified
    2  the command line is faulty (nothing was run)
TEXT
(cd "$build/package" && cmake -E tar cf "$build/${name}.zip" --format=zip "${name}")
echo "$build/${name}.zip"
