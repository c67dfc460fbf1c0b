#!/usr/bin/env bash
# Installs what is missing, builds, and runs Velmaro on the preset wall.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" >/dev/null
status=0
"$root/build/cli/velmaro-cli" "$@" || status=$?
# 1 means the report was written and a check of the wall failed: a result, not a fault.
[[ $status -le 1 ]] || exit "$status"
