#!/usr/bin/env bash
# Takes the screenshots in docs/: the main window after a typical session, the same window with the
# tooltip of the cubic's result field showing, the About window, and the main window in a dark
# desktop scheme (GTK's Adwaita dark through Qt's GTK platform theme) with one result stale and the
# focus on a button, each at scale 1 and at scale 2 (QT_SCALE_FACTOR=2), on a virtual X display;
# two pages of the window 解题过程, light and dark, and its page 输入方程 with a typed equation
# solved.
#
# The main window is driven through tamrix-drive as a user would work it, and saved by the driver's
# own screenshot step. The driver closes every modal window as soon as it opens, so the About
# window is opened in the program itself with its shortcut (xdotool) and taken from the X display
# (ImageMagick's import).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=$PWD/build/release/app/tamrix
driver=$PWD/build/release/tools/tamrix-drive/tamrix-drive
docs=$PWD/docs

# One problem in each panel: 2X − 4 = 0; X² − 3X + 2 = 0; X³ − 15X − 4 = 0; and the system
# X + Y + Z − 6 = 0, X − Y + Z − 2 = 0, 2X + Y − Z − 1 = 0.
session() {
  cat <<STEPS
type Text1 "2"
type Text2 "-4"
click Command1
type Text4 "1"
type Text5 "-3"
type Text6 "2"
click Command2
type Text10 "-15"
type Text11 "-4"
click Command3
type Text13 "1"
type Text14 "1"
type Text15 "1"
type Text9 "-6"
type Text16 "1"
type Text17 "-1"
type Text18 "1"
type Text25 "-2"
type Text19 "2"
type Text20 "1"
type Text21 "-1"
type Text26 "-1"
click Command4
screenshot "$1"
STEPS
}

# main_window SCALE PATH: the driver's output must show no message box and no failed step.
main_window() {
  local output
  output=$(QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$driver" < <(session "$2"))
  if grep -Eq '^\{"(error|message)"' <<<"$output"; then
    echo "the session did not go as a user's would:" >&2
    echo "$output" >&2
    exit 1
  fi
  echo "$2"
}

# answer_tooltip SCALE PATH: the same session, then the pointer rests on the cubic's result field
# until its tooltip, the whole answer, shows. The driver reads its script as it comes, so the
# screenshot step is written only once the tooltip is up.
answer_tooltip() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    {
      grep -v "^screenshot" <<<"$3"
      sleep 2
      main=$(timeout 20 xdotool search --sync --name "^TamrixV2\.0$" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$main")"
      # Near the left end of Text12 (840, 3000 twips), below the menu bar.
      xdotool mousemove $((X + 70 * $4)) $((Y + 230 * $4))
      sleep 0.3
      xdotool mousemove $((X + 72 * $4)) $((Y + 231 * $4))
      sleep 2
      printf "screenshot \"%s\"\n" "$2"
    } | "$1" >/dev/null' answer_tooltip "$driver" "$2" "$(session "$2")" "$1"
  echo "$2"
}

# dark_window SCALE PATH: the session in the dark scheme; then the linear equation's b is changed,
# which greys its root, and Tab takes the focus to the solve button.
dark_window() {
  local output
  output=$(QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
    xvfb-run -a -s "-screen 0 1920x1200x24" "$driver" < <(
      grep -v "^screenshot" <<<"$(session "$2")"
      printf 'type Text2 "-6"\nkey "Tab"\nscreenshot "%s"\n' "$2"
    ))
  if grep -Eq '^\{"(error|message)"' <<<"$output"; then
    echo "the session did not go as a user's would:" >&2
    echo "$output" >&2
    exit 1
  fi
  echo "$2"
}

# steps_pages SCALE PATH [dark]: the window 解题过程 beside the main window, once on the quadratic
# page after X² − 4X − 7 = 0 and once on the cubic page after X³ + X + 1 = 0 (Cardano's formula, its
# fractions stacked under roots), taken from the X display and set side by side; in the dark scheme
# when asked.
steps_pages() {
  local theme=()
  if [[ ${3:-} == dark ]]; then theme=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark); fi
  env "${theme[@]}" QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    shots=$(mktemp -d)
    take() {
      sleep 2
      steps=$(timeout 20 xdotool search --sync --name "^解题过程$" | head -1)
      import -window "$steps" "$shots/$1.png"
    }
    {
      printf "%s\n" "type Text4 \"1\"" "type Text5 \"-4\"" "type Text6 \"-7\"" \
        "click Command2" "click mnuViewSteps"
      take quadratic
      printf "%s\n" "type Text10 \"1\"" "type Text11 \"1\"" "click Command3"
      take cubic
    } | "$1" >/dev/null
    convert "$shots/quadratic.png" "$shots/cubic.png" +append "$2"
    rm -r "$shots"' steps_pages "$driver" "$2"
  echo "$2"
}

# about_window SCALE PATH
about_window() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    "$1" & pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    main=$(timeout 20 xdotool search --sync --name "^TamrixV2\.0$" | head -1)
    sleep 1
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$main" 20 20
    xdotool key ctrl+h
    about=$(timeout 20 xdotool search --sync --name "^Tamrix 2\.0$" | head -1)
    sleep 1
    import -window "$about" "$2"' about_window "$program" "$2"
  echo "$2"
}

# graph_page SCALE PATH: the quadratic X² − 3X + 2 = 0 solved and the window 解题过程 opened on its
# page (Ctrl+S), taken from the X display once its graph is drawn; the pointer rests on the graph,
# so its coordinates show in the corner.
graph_page() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    {
      printf "%s\n" "type Text4 \"1\"" "type Text5 \"-3\"" "type Text6 \"2\"" "click Command2" \
        "key \"Ctrl+S\""
      steps=$(timeout 20 xdotool search --sync --name "^解题过程$" | head -1)
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$steps")"
      xdotool mousemove $((X + WIDTH - 60 * $3)) $((Y + HEIGHT * 3 / 4))
      sleep 1
      import -window "$steps" "$2"
    } | "$1" >/dev/null' graph_page "$driver" "$2" "$1"
  echo "$2"
}

# typed_equation SCALE PATH TEXT: TEXT typed into the page 输入方程, which the driver opens with its
# menu item's shortcut, and solved; the window taken from the X display once its steps and graph
# are drawn.
typed_equation() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    {
      printf "%s\n" "equation \"$3\""
      steps=$(timeout 20 xdotool search --sync --name "^解题过程$" | head -1)
      sleep 2
      import -window "$steps" "$2"
    } | "$1" >/dev/null' typed_equation "$driver" "$2" "$3"
  echo "$2"
}

main_window 1 "$docs/main-window.png"
main_window 2 "$docs/main-window@2x.png"
answer_tooltip 1 "$docs/answer-tooltip.png"
answer_tooltip 2 "$docs/answer-tooltip@2x.png"
steps_pages 1 "$docs/steps-pages.png"
steps_pages 2 "$docs/steps-pages@2x.png"
steps_pages 1 "$docs/steps-pages-dark.png" dark
steps_pages 2 "$docs/steps-pages-dark@2x.png" dark
about_window 1 "$docs/about-window.png"
about_window 2 "$docs/about-window@2x.png"
graph_page 1 "$docs/graph-page.png"
graph_page 2 "$docs/graph-page@2x.png"
dark_window 1 "$docs/main-window-dark.png"
dark_window 2 "$docs/main-window-dark@2x.png"
typed_equation 1 "$docs/typed-equation.png" "x² − 4x − 7 = 0"
typed_equation 2 "$docs/typed-equation@2x.png" "x² − 4x − 7 = 0"
typed_equation 1 "$docs/typed-system.png" "x + y = 5，xy = 6"
typed_equation 2 "$docs/typed-system@2x.png" "x + y = 5，xy = 6"
typed_equation 1 "$docs/typed-inequality.png" "x² − 4x + 3 < 0"
typed_equation 2 "$docs/typed-inequality@2x.png" "x² − 4x + 3 < 0"
typed_equation 1 "$docs/typed-inequality-system.png" "2x − 1 < 3，x + 1 ≥ 0"
typed_equation 2 "$docs/typed-inequality-system@2x.png" "2x − 1 < 3，x + 1 ≥ 0"
