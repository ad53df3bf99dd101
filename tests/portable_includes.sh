#!/usr/bin/env bash
# The programs and their system routines see the PC only through platform/ and support/: no
# backend, no SDL, ncurses or espeak-ng header and no POSIX header, in the tests beside them too.
# Prints every include that breaks this and fails on one.
#   portable_includes.sh [SOURCE_DIR]
set -uo pipefail
root=${1:-"$(dirname "$0")/.."}

dirs=()
for d in ega text install support; do
  [[ -d $root/$d ]] && dirs+=("$root/$d")
done
if ((${#dirs[@]} == 0)); then
  echo "portable_includes: no ega/, text/, install/ or support/ under $root" >&2
  exit 2
fi

posix='unistd|fcntl|dirent|pthread|termios|poll|dlfcn|sched|semaphore|spawn|pwd|grp|glob|fnmatch'
posix+='|libgen|netdb|strings|syslog|utime|wordexp|aio|mqueue|regex|langinfo|iconv|nl_types'
forbidden="(SDL|n?cursesw?[./]|term\\.h|panel\\.h|espeak|platform/backends/|sys/|linux/|netinet/|arpa/"
forbidden+="|($posix)\\.h)"

hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
  "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$forbidden" "${dirs[@]}")
status=$?
if ((status == 0)); then
  echo "These files include a backend or a system header:"
  echo "$hits"
  exit 1
fi
if ((status != 1)); then
  exit 2
fi
echo "No backend or system header in: ${dirs[*]#"$root"/}"
