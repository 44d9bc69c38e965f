#!/usr/bin/env bash
# package_test.sh BUILD_DIR VERSION: builds the Debian package from the build tree into a temporary
# directory, unpacks it with dpkg-deb and runs the unpacked program.
set -uo pipefail
build=$1
version=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/keycard_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single keycard_*.deb"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-arphic-uming libqt6widgets6 libstorm9 libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
for path in usr/bin/keycard usr/share/applications/keycard.desktop usr/share/man/man1/keycard.1.gz \
            usr/share/metainfo/io.github.keycard_editor.keycard.metainfo.xml usr/share/doc/keycard/copyright \
            usr/share/icons/hicolor/scalable/apps/keycard.svg \
            usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/keycard.png; do
  [ -f "$work/root/$path" ] || fail "the package has no /$path"
done

output=$("$work/root/usr/bin/keycard" --version) || fail "the unpacked keycard --version failed"
[ "$output" = "keycard $version" ] || fail "keycard --version printed '$output'"
echo "ok: $(basename "$deb")"
