#!/usr/bin/env bash
# validate.sh WHAT FILE [KEYCARD]: the desktop's own validators on what the package installs.
# Each fails on an error or a warning, not only on what the validator itself counts as fatal.
set -uo pipefail
what=$1
file=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$what" in
  desktop)
    report=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $report"
    echo "$report"
    ! grep -qE '(error|warning):' <<<"$report" || fail "the desktop entry has warnings"
    ;;
  metainfo)
    appstreamcli validate --no-net "$file" || fail "appstreamcli rejects $file"
    ;;
  manual)
    keycard=$3
    # A UTF-8 locale, as the page names the window's Chinese menus; a fixed width so line breaks are the same.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || fail "man cannot render $file"
    [ -z "$warnings" ] || fail "man warns: $warnings"
    # Every command of the program's own usage has its line in the synopsis.
    commands=$("$keycard" --help | sed -nE 's/^(usage:)? *keycard ([a-z]+).*/\2/p')
    [ -n "$commands" ] || fail "no command in keycard --help"
    for command in $commands; do
      grep -q "^\.B keycard $command" "$file" || fail "the manual page has no synopsis line for '$command'"
    done
    ;;
  icons)
    for size in 48 64 128 256; do
      file "$file/keycard-$size.png" | grep -q "PNG image data, $size x $size," || fail "keycard-$size.png is no $size-pixel PNG"
    done
    file "$file/keycard.svg" | grep -q "SVG" || fail "keycard.svg is no SVG"
    ;;
  *)
    fail "unknown check '$what'"
    ;;
esac
