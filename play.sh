#!/usr/bin/env bash
# Sets up (missing Debian packages, configure, build) and starts an edition: ./play.sh [ega|text]
# or the installer from the first distribution diskette: ./play.sh install [/T] [--target DIR]
set -euo pipefail
cd "$(dirname "$0")"
edition=${1:-ega}
case "$edition" in
  ega) program=build/dist/QUILEGA/quilega ;;
  text) program=build/dist/QUIL/quil ;;
  install) program=build/dist/DISKS/DISK1/INSTALL.EXE ;;
  *) echo "usage: ./play.sh [ega|text] | ./play.sh install [/T] [--target DIR]" >&2; exit 2 ;;
esac
tools/setup.sh build
if [ ! -x "$program" ]; then
  available=()
  [ -x build/dist/QUILEGA/quilega ] && available+=(ega)
  [ -x build/dist/QUIL/quil ] && available+=(text)
  if [ ${#available[@]} -eq 0 ]; then
    echo "No edition can be played yet: neither the EGA nor the text edition is built so far." >&2
  else
    echo "The $edition edition is not built yet; editions that exist: ${available[*]}." >&2
  fi
  exit 1
fi
shift || true
exec "$program" "$@"
