#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmaro. Without a display it runs the
# headless calculation of the preset wall instead (arguments go to velmaro-cli then).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null

# velmaro exits with this status when it cannot open a window (see app/main.cpp).
no_display=4
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    status=0
    "$root/build/app/velmaro" || status=$?
    [[ $status -eq $no_display ]] || exit "$status"
fi

# The headless run writes the report text, the figures and the Word document side by side.
out="$root/build/preset-wall"
mkdir -p "$out"
echo "No display can be opened: running the headless calculation of the preset wall" >&2
echo "(build/cli/velmaro-cli) instead." >&2
status=0
"$root/build/cli/velmaro-cli" --figures "$out" --docx "$out/izvjestaj.docx" "$@" >"$out/izvjestaj.txt" || status=$?
# 1 means the report was written and a check of the wall failed: a result, not a fault.
[[ $status -le 1 ]] || exit "$status"
cat "$out/izvjestaj.txt"
echo >&2
echo "Report:        $out/izvjestaj.txt" >&2
echo "Figures:       $out/slika_0*.jpg" >&2
echo "Word document: $out/izvjestaj.docx" >&2
