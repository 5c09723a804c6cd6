#!/usr/bin/env bash
# Builds the Windows program (the win64 preset, cross-compiled with mingw-w64) and makes the zip
# users unpack: kelvoran.exe, the four reference files and the folder of shipped versifications
# beside it and a README.txt with CR LF line ends. The zip is written by CMake itself, so no zip tool is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
version=$(sed -n 's/^project(kelvoran VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
version=${version:-2.10.2}
name="kelvoran-${version}-win64"
cmake --preset win64
cmake --build --preset win64 --target kelvoran -j "$(nproc 2>/dev/null || echo 2)"

stage="build/win64/package/${name}"
rm -rf "build/win64/package"
mkdir -p "$stage"
# Without the debugging information the build keeps for its own tests.
x86_64-w64-mingw32-strip -o "$stage/kelvoran.exe" build/win64/kelvoran.exe
cp share/messages.txt share/orphd.str share/bible.tob share/bible.tov "$stage/"
mkdir "$stage/versifications"
cp share/versifications/README share/versifications/*.tob share/versifications/*.tov \
  "$stage/versifications/"
sed 's/$/\r/' > "$stage/README.txt" <<'TEXT'
Kelvoran for Windows

Kelvoran turns Bible texts (plain text, list files, RTF documents, USFM books) into
verse-marked EXP files, checks EXP files, and leaves a job log beside each source.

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

Published USFM books (.usfm, .sfm) convert one by one, or join into one EXP file in the order
of the book table:

    kelvoran.exe convert --into WEB.EXP web\*.usfm
TEXT
(cd build/win64/package && cmake -E tar cf "${name}.zip" --format=zip "${name}")
mv "build/win64/package/${name}.zip" .
echo "made ${name}.zip"
