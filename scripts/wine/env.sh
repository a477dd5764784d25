# Sourced by the parts of scripts/wine-run: reading the build folder, the
# prefix this run's environment asks for, Wine's own environment, and the
# display every part may need.
#
# The prefix's variants, each a copy of the build folder's template prefix:
#   WINE_RUN_DPI=N         the screen's pixels per inch (default 96)
#   WINE_RUN_CDROMS=DIR    two CD-ROM drives, R: and S:, showing whatever
#                          DIR/r and DIR/s hold or link to
#   WINE_RUN_LANG=LOCALE   the locale of the run (default ja_JP.UTF-8); not a
#                          variant: Wine takes it per process
# Every variant has a state folder of its own in the build folder, with its
# prefix, its session and its locks: Wine reads the DPI and the drives' types
# once per session.
set -eEuo pipefail
# The wrapper never ends silently: whatever of its own fails says so, with the
# status 125 that no program under test returns by itself.
trap 'echo "wine-run: \"$BASH_COMMAND\" failed with status $? (line $LINENO of ${BASH_SOURCE[0]##*/})" >&2; exit 125' ERR

wine_fail() {
  echo "wine-run: $*" >&2
  exit 125
}

# wine_setup BUILD: sets template, state, WINEPREFIX and session for the
# variant that the environment asks for, and exports Wine's environment.
wine_setup() {
  local build=$1 dpi="${WINE_RUN_DPI:-96}" cdroms="${WINE_RUN_CDROMS:-}" name=wine
  [[ "$dpi" =~ ^[1-9][0-9]{1,2}$ ]] ||
    wine_fail "WINE_RUN_DPI must be a number of pixels per inch, not \"$dpi\""
  [ "$dpi" = 96 ] || name="$name-dpi$dpi"
  if [ -n "$cdroms" ]; then
    mkdir -p "$cdroms"
    cdroms=$(cd "$cdroms" && pwd)
    name="$name-cdrom"
  fi
  mkdir -p "$build/wine" "$build/$name"
  template="$(cd "$build/wine" && pwd)/template"
  state=$(cd "$build/$name" && pwd)
  variant_dpi=$dpi
  variant_cdroms=$cdroms
  session="$state/session"
  export WINEPREFIX="$state/prefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  export LANG="${WINE_RUN_LANG:-ja_JP.UTF-8}"
  unset LC_ALL LANGUAGE WINEARCH
}

# Wine's 64-bit loader here is a fixed-address program without a preloader, so
# the kernel puts its heap anywhere in the gigabyte above it. About once in a
# few thousand starts that heap covers the page Windows keeps at 0x7ffe0000;
# Wine then ends the process with status 1 before it runs a line of it, and
# says why only on its error channel. Without address randomisation the heap
# starts right after the loader, far below that page. Every Wine process of a
# session descends from a run of this wrapper and inherits the setting.
fixed_layout=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout=(setarch "$(uname -m)" -R)
fi

# The session file holds XVFB_PID= (empty when the session uses a display it
# did not start) and DISPLAY=; session_value KEY reads one of them.
session_value() {
  sed -n "s/^$1=//p" "$session" 2>/dev/null || true
}

session_alive() {
  [ -f "$session" ] || return 1
  local pid
  pid=$(session_value XVFB_PID)
  [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null
}

# end_wine XVFB_PID: the one teardown. Ends the prefix's wineserver and every
# program on it and waits for them, then ends the Xvfb the wrapper started, if
# any, and waits for it too, so that nothing of the run is left behind.
end_wine() {
  local pid=$1
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  fi
}

# Starts Xvfb and prints "pid display".
start_xvfb() {
  local fdfile
  fdfile=$(mktemp "$state/displayfd.XXXXXX")
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$fdfile" </dev/null >/dev/null 2>&1 &
  local pid=$! i
  for i in $(seq 1 200); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  local display
  display=$(tr -d '\n' <"$fdfile")
  rm -f "$fdfile"
  [ -n "$display" ] || { kill "$pid" 2>/dev/null; wine_fail "Xvfb did not start"; }
  echo "$pid :$display"
}
