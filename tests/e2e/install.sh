#!/bin/sh
# The installed program: installs the build into a new prefix and prints the example's report with the program there,
# from a folder that holds nothing of the build or the sources.
#     install.sh BUILD_FOLDER EXAMPLE OUTPUT_FOLDER
set -eu
build=$1 example=$2
rm -rf "$3"
mkdir -p "$3/elsewhere"
out=$(cd "$3" && pwd)
cmake --install "$build" --prefix "$out/prefix" >/dev/null
cp "$example" "$out/elsewhere/design.json"
if ldd "$out/prefix/bin/zelstage" | grep 'libzel' | grep -v "=> $out/prefix/"; then
    echo "The installed program takes the libraries above from elsewhere than its prefix." >&2
    exit 1
fi
cd "$out/elsewhere"
"$out/prefix/bin/zelstage" --batch design.json --report report.pdf
pages=$(pdfinfo report.pdf | sed -n 's/^Pages: *//p')
if [ "${pages:-0}" -lt 2 ] || ! pdftotext report.pdf - | grep -q '安定計算書'; then
    echo "The installed program's report has ${pages:-no} pages, without those of the templates." >&2
    exit 1
fi
echo "The installed program printed $pages pages."
