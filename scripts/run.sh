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

# The folder velmaro-cli writes the figures to: its own one in the runtime directory,
# else one per user in the temporary folder.
if [[ -n "${XDG_RUNTIME_DIR:-}" && -d "$XDG_RUNTIME_DIR" && ! -L "$XDG_RUNTIME_DIR" && -O "$XDG_RUNTIME_DIR" ]]; then
    figures="${XDG_RUNTIME_DIR%/}/Velmaro/"
else
    figures="${TMPDIR:-/tmp}"
    figures="${figures%/}/Velmaro-$(id -u)/"
fi
echo "No display can be opened: running the headless calculation (build/cli/velmaro-cli) instead." >&2
echo "The report follows; the figures go to $figures" >&2
echo >&2
status=0
"$root/build/cli/velmaro-cli" "$@" || status=$?
echo >&2
echo "Figures: $figures" >&2
# 1 means the report was written and a check of the wall failed: a result, not a fault.
[[ $status -le 1 ]] || exit "$status"
