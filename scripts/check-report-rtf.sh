#!/usr/bin/env bash
# Writes the sample report as RTF (and as PDF through the program's own report
# document) and, when LibreOffice is installed, converts the RTF to PDF and the
# pages to PNG, so that a person can compare both renderings: Polish letters,
# indices and exponents, the Greek letter and the table frames.
# Usage: scripts/check-report-rtf.sh <build folder> [output folder]
set -euo pipefail
build=${1:?build folder with bin/lomira_report_sample_writer}
out=${2:-$(mktemp -d)}
mkdir -p "$out"
"$build/bin/lomira_report_sample_writer" "$out/report.rtf" "$out/report-qt.pdf"
echo "RTF: $out/report.rtf"
echo "PDF of the report document: $out/report-qt.pdf"
if ! command -v libreoffice >/dev/null 2>&1; then
  echo "LibreOffice is not installed (apt-get install libreoffice-writer-nogui); RTF not converted."
  exit 0
fi
libreoffice --headless --convert-to pdf --outdir "$out" "$out/report.rtf" >/dev/null
test -s "$out/report.pdf"
echo "PDF by LibreOffice: $out/report.pdf"
if command -v pdftotext >/dev/null 2>&1; then
  # The letters must come through as written.
  text=$(pdftotext "$out/report.pdf" -)
  for word in "Zażółć gęślą jaźń" "ZAŻÓŁĆ GĘŚLĄ JAŹŃ" "σ = 0,0123" "Łukasz Źdźbło" "{łączna niepewność}"; do
    grep -qF "$word" <<<"$text" || { echo "missing in the PDF: $word"; exit 1; }
  done
  echo "Polish letters, the Greek letter and braces read right."
fi
if command -v pdftoppm >/dev/null 2>&1; then
  pdftoppm -png -r 100 "$out/report.pdf" "$out/report-lo"
  pdftoppm -png -r 100 "$out/report-qt.pdf" "$out/report-qt"
  echo "Pages as PNG: $out/report-lo-*.png and $out/report-qt-*.png"
fi
