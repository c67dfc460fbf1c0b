#!/bin/sh
# The project file type installed as the program installs it, into a temporary data folder:
# the desktop then names *.velmaro application/x-velmaro and offers Velmaro for it.
set -eu
build=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
DESTDIR=$data cmake --install "$build" --component Unspecified --prefix /usr >/dev/null
export XDG_DATA_HOME=$data/usr/share XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME=$data/config
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID || true
update-mime-database "$XDG_DATA_HOME/mime"
printf '{}\n' >"$data/x.velmaro"
type=$(xdg-mime query filetype "$data/x.velmaro")
[ "$type" = "application/x-velmaro" ] || { echo "type: $type"; exit 1; }
grep -qx 'MimeType=application/x-velmaro;' "$XDG_DATA_HOME/applications/velmaro.desktop"
grep -qx 'Exec=velmaro %f' "$XDG_DATA_HOME/applications/velmaro.desktop"
