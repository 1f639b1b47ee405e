# A virtual X display for the window tests, sourced by the test scripts:
#   start_virtual_display   starts one and exports DISPLAY and XAUTHORITY for it
#   stop_virtual_display    ends it
#
# The server is started with -noreset: by default it resets whenever its last client leaves,
# and a client that connects during the reset is refused. Tests run side by side come and go
# all the time, so one of them would now and then find no display. The server says which
# display it took only once it accepts clients (-displayfd), so no test starts before it is
# up, and a display number another server holds is passed over.

virtual_display_pid=""
virtual_display_folder=""

start_virtual_display() {
  virtual_display_folder="$(mktemp -d "${TMPDIR:-/tmp}/tiravo-display-XXXXXX")"
  local auth="$virtual_display_folder/auth"
  local ready="$virtual_display_folder/ready"
  local cookie
  cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  for number in $(seq 90 190); do
    : >"$auth"
    xauth -q -f "$auth" add ":$number" . "$cookie"
    : >"$ready"
    Xvfb ":$number" -screen 0 1280x1024x24 -noreset -nolisten tcp -auth "$auth" \
      -displayfd 3 3>"$ready" >"$virtual_display_folder/log" 2>&1 &
    virtual_display_pid=$!
    # Either the server writes its number once it listens, or it ends (the number is taken).
    while kill -0 "$virtual_display_pid" 2>/dev/null && [ ! -s "$ready" ]; do
      sleep 0.1
    done
    if [ -s "$ready" ]; then
      export DISPLAY=":$number" XAUTHORITY="$auth"
      unset WAYLAND_DISPLAY
      return 0
    fi
    wait "$virtual_display_pid" 2>/dev/null || true
  done
  echo "no virtual display could be started:" >&2
  cat "$virtual_display_folder/log" >&2
  return 1
}

stop_virtual_display() {
  if [ -n "$virtual_display_pid" ]; then
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
  fi
  if [ -n "$virtual_display_folder" ]; then
    rm -rf "$virtual_display_folder"
  fi
}
