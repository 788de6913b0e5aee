#!/usr/bin/env bash
# The Debian package, built from the build folder with cpack, unpacked into a fresh root with
# dpkg -x: it holds the programs, the desktop entry, the icon and the help pages (and the MIME type
# when the source has one), its dependencies name the Qt libraries, and varnel32-cli runs from
# there on the example project. Exit 77 (skipped) when cpack or dpkg's tools are missing.
set -euo pipefail
build="$1"
source="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (the package needs cpack, dpkg-deb and dpkg-shlibdeps)"
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

if ! (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  fail "cpack -G DEB"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = varnel32 ] || fail "the package is not named varnel32"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends does not name $lib"
done

dpkg -x "$deb" "$work/root"
for f in usr/bin/varnel32 usr/bin/varnel32-cli usr/share/applications/varnel32.desktop \
         usr/share/icons/hicolor/scalable/apps/varnel32.svg usr/share/varnel32/help/index.html; do
  [ -f "$work/root/$f" ] || fail "$f is not in the package"
done
if [ -f "$source/resources/varnel32-mime.xml" ]; then
  ls "$work"/root/usr/share/mime/packages/*.xml >/dev/null 2>&1 || fail "the MIME type is not in the package"
fi
grep -q '^Exec=varnel32' "$work/root/usr/share/applications/varnel32.desktop" || fail "the desktop entry does not start varnel32"

# The installed front end on a copy of the example project, so nothing is written into the source.
cp -r "$source/examples/Ledger" "$work/Ledger"
out="$("$work/root/usr/bin/varnel32-cli" --settings "$work/settings.ini" project "$work/Ledger/Ledger.vbp")" ||
  fail "varnel32-cli from the package did not open the example project"
grep -q '"FileCount": 6' <<<"$out" || fail "unexpected output: $out"
grep -q '"MissingCount": 0' <<<"$out" || fail "unexpected output: $out"
echo "PASSED: varnel32-cli from the unpacked package opened the example project"
