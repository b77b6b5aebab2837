#!/usr/bin/env bash
# "Programm beenden" ends the program, every time: the real program on a bare
# X server (Xvfb, no window manager), driven by real pointer and key input
# (xdotool). Before each click another program's window has the keyboard
# focus, so that the press activates the main window, and the activation may
# ask for feedback while the click is under way. The race between the two is
# what this catches, so it runs many tries.
#
#   programm_beenden.sh <program> [tries]
#
# Without Xvfb, xdpyinfo, xdotool or xmessage the test is skipped (exit code 77), but
# not in CI, where scripts/setup.sh --tests installs them: there it fails.
set -u

programm=$(readlink -f "$1")
versuche=${2:-40}

for werkzeug in Xvfb xdpyinfo xdotool xmessage; do
  if ! command -v "$werkzeug" >/dev/null; then
    if [ -n "${CI:-}" ] && [ "${CI:-}" != false ] && [ "${CI:-}" != 0 ]; then
      echo "$werkzeug is not installed (scripts/setup.sh --tests installs it)"
      exit 1
    fi
    echo "$werkzeug is not installed: skipped"
    exit 77
  fi
done

ordner=$(mktemp -d)
xserver=""
fremd=""
pid=""
aufraeumen() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$fremd" ] && kill "$fremd" 2>/dev/null
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# A display of its own: Xvfb picks a free number and writes it out. The
# display is used only once the server answers on it; a server that reports a
# number and then does not answer, or exits, is stopped and started again, a
# few times. This is the test's own set-up: when no start gives a display,
# the test fails with what each start of Xvfb said.
xserver_starten() {
  local start anzeige status bis
  : >"$ordner/xvfb-berichte"
  for start in 1 2 3 4; do
    : >"$ordner/anzeige"
    Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
    xserver=$!
    for _ in $(seq 100); do
      [ -s "$ordner/anzeige" ] && break
      kill -0 "$xserver" 2>/dev/null || break
      sleep 0.1
    done
    anzeige=""
    if ! [ -s "$ordner/anzeige" ]; then
      status="did not report a display number in 10 s"
      kill -0 "$xserver" 2>/dev/null || status="exited before it reported a display number"
    else
      anzeige=":$(head -n 1 "$ordner/anzeige")"
      status="reported display $anzeige, which did not answer in 10 s"
      : >"$ordner/xdpyinfo.log"
      bis=$((SECONDS + 10))
      while [ "$SECONDS" -lt "$bis" ]; do
        if timeout 3 xdpyinfo -display "$anzeige" >/dev/null 2>"$ordner/xdpyinfo.log"; then
          export DISPLAY="$anzeige"
          return 0
        fi
        if ! kill -0 "$xserver" 2>/dev/null; then
          status="reported display $anzeige, then exited before it answered"
          break
        fi
        sleep 0.5
      done
    fi
    kill -9 "$xserver" 2>/dev/null
    wait "$xserver" 2>/dev/null
    xserver=""
    {
      echo "start $start: Xvfb $status; it wrote:"
      sed 's/^/    /' "$ordner/xvfb.log"
      if [ -n "$anzeige" ] && [ -s "$ordner/xdpyinfo.log" ]; then
        echo "  xdpyinfo said:"; sed 's/^/    /' "$ordner/xdpyinfo.log"
      fi
    } >>"$ordner/xvfb-berichte"
  done
  return 1
}
if ! xserver_starten; then
  echo "Xvfb gave no display that answers, in 4 starts:"
  cat "$ordner/xvfb-berichte"
  exit 1
fi
export XDG_RUNTIME_DIR="$ordner"
export HOME="$ordner"
unset QT_QPA_PLATFORM

# The other program's window, down to the right of the main window.
xmessage -geometry +1250+750 "anderes Programm" &
fremd=$!

# Runs xdotool, never for long: a window that goes away mid-command would
# otherwise leave it waiting.
xdo() { timeout 5 xdotool "$@" 2>/dev/null; }

fenster_von() {  # the visible windows of the program named $1
  xdo search --all --onlyvisible --pid "$pid" --name "$1"
}

fremdfenster=""
for _ in $(seq 100); do
  fremdfenster=$(xdo search --onlyvisible --name '^xmessage$' | head -n 1)
  [ -n "$fremdfenster" ] && break
  sleep 0.1
done
[ -n "$fremdfenster" ] || { echo "xmessage showed no window"; exit 1; }

# Answers the feedback question "Nein" with the keyboard, where a user
# would: the focus goes to the box, then Escape. True if there was one.
feedback_weg() {
  local box
  box=$(fenster_von '^Feedback$' | head -n 1)
  [ -n "$box" ] || return 1
  xdo windowfocus "$box"
  xdo key Escape
  sleep 0.2
  return 0
}

# A click at a point of the main window ($1, $2 in window coordinates).
klick() {
  xdo mousemove 5 5
  sleep 0.05
  xdo mousemove --window "$hauptfenster" "$1" "$2" click 1
}
klick_beenden() { klick 70 534; }  # "Programm beenden" in the step column

# A box of the program, opened and closed again: "Datei öffnen" on the file
# page, then Escape. A press may only activate the window (and ask for
# feedback), or come while the page is laid out anew, so the user clicks
# again until the dialog is there, and presses Escape until it is gone.
# The dialog's title "Öffnen", found by its end: xdotool matches names in
# the locale it runs in, and in one without UTF-8 no pattern with "Ö" matches.
oeffnen='ffnen$'
dialog_auf_und_zu() {
  local dialog="" versuch
  for versuch in $(seq 10); do
    feedback_weg
    klick 70 182  # "Datei erstellen oder öffnen"
    sleep 0.3
    feedback_weg
    klick 386 305  # "Datei öffnen"
    for _ in $(seq 20); do
      dialog=$(fenster_von "$oeffnen" | head -n 1)
      [ -n "$dialog" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$dialog" ] || return 1
  for versuch in $(seq 10); do
    xdo windowfocus "$dialog"
    xdo key Escape
    for _ in $(seq 10); do
      [ -z "$(fenster_von "$oeffnen")" ] && return 0
      sleep 0.1
    done
  done
  return 1
}

# What is on the screen, for a report.
bildschirm() {
  xdo search --onlyvisible --name . | while read -r w; do
    echo "  window \"$(xdo getwindowname "$w")\""
  done
}

fehler=0
for versuch in $(seq "$versuche"); do
  cd "$(dirname "$programm")" || exit 1
  "$programm" >"$ordner/ausgabe" 2>&1 &
  pid=$!
  cd - >/dev/null || exit 1

  hauptfenster=""
  for _ in $(seq 300); do
    hauptfenster=$(fenster_von '^Quendra 2018$' | head -n 1)
    [ -n "$hauptfenster" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$hauptfenster" ]; then
    echo "try $versuch: the main window did not come up"; cat "$ordner/ausgabe"
    fehler=1; break
  fi
  sleep 0.3
  feedback_weg  # the activation at start may ask already

  # The focus goes to the other program's window, or, every other try, to
  # nobody, as a box of the program leaves it when it closes; then the click.
  if [ $((versuch % 2)) -eq 1 ]; then
    xdo windowfocus "$fremdfenster"
  elif ! dialog_auf_und_zu; then
    echo "try $versuch: the dialog \"Öffnen\" did not open and close; on the screen:"; bildschirm
    fehler=1; break
  fi
  sleep 0.2
  klick_beenden

  # Until the program ends: a feedback question that the press brought up
  # is answered, and as the click then did nothing, the user clicks again.
  # Wrong is any state in which the main window is gone and the program
  # still runs: a box alone on the screen, or nothing at all.
  geklickt=$SECONDS
  ende=$((SECONDS + 40))
  verschwunden=""
  ergebnis=""
  while [ -z "$ergebnis" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      ergebnis=beendet
    elif [ -z "$(fenster_von '^Quendra 2018$')" ]; then
      [ -n "$verschwunden" ] || verschwunden=$SECONDS
      if [ -n "$(fenster_von '^Feedback$')" ]; then
        ergebnis="the main window is gone, the feedback question stays alone on the screen"
      elif [ $((SECONDS - verschwunden)) -ge 10 ]; then
        ergebnis="the main window is gone for 10 s, and the program still runs without any window"
      fi
    elif feedback_weg || [ $((SECONDS - geklickt)) -ge 3 ]; then
      klick_beenden
      geklickt=$SECONDS
    elif [ "$SECONDS" -ge "$ende" ]; then
      ergebnis="the main window did not close in 40 s"
    fi
    sleep 0.1
  done
  if [ "$ergebnis" != beendet ]; then
    echo "try $versuch: $ergebnis; on the screen:"; bildschirm; cat "$ordner/ausgabe"
    fehler=1
    { kill -9 "$pid"; wait "$pid"; } 2>/dev/null
  else
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
      echo "try $versuch: the program ended with exit code $status"; cat "$ordner/ausgabe"
      fehler=1
    fi
  fi
  pid=""
done

[ "$fehler" -eq 0 ] && echo "$versuche tries: the program ended every time"
exit "$fehler"
