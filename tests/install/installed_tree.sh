#!/bin/bash
# Installs the build into a temporary DESTDIR and checks what a desktop gets: the binary finds its
# installed content from any folder, and the menu entry, icons and metainfo pass their validators.
# Usage: installed_tree.sh BUILD_DIR VERSION APP_ID
set -u
build=$1 version=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root/install.log" 2>&1 ||
  { cat "$root/install.log"; fail "cmake --install"; }
usr="$root/usr"
for f in bin/ragclash share/ragclash/content/project.json share/ragclash/content/scenes/duel.json \
         share/ragclash/content/scenes/Icon.json share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [ -s "$usr/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  file "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "the ${size}x${size} icon is not a $size-pixel RGBA PNG"
done
# Nothing of the build or the tests leaks into the tree.
extra=$(cd "$usr" && find . -type f ! -path './share/ragclash/content/*' ! -path './share/icons/*' | sort | tr '\n' ' ')
[ "$extra" = "./bin/ragclash ./share/applications/$id.desktop ./share/metainfo/$id.metainfo.xml " ] ||
  fail "unexpected installed files: $extra"
# The whole content folder, as in the source tree.
diff -r "$(dirname "$0")/../../content" "$usr/share/ragclash/content" >/dev/null || fail "installed content differs"

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "^Icon=$id$" "$usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"

out=$("$usr/bin/ragclash" --version) || fail "--version exits with $?"
[ "$out" = "ragclash $version" ] || fail "--version printed '$out'"
"$usr/bin/ragclash" --help | grep -q -- "--version" && fail "--help lists --version"

# From another folder; a broken installed project.json then shows that the installed content, not the
# source tree's, is the one read.
cd "$root" || exit 1
"$usr/bin/ragclash" --headless --steps 100 >"$root/run.log" 2>&1 || { cat "$root/run.log"; fail "headless run exits with $?"; }
echo '{' >"$usr/share/ragclash/content/project.json"
"$usr/bin/ragclash" --headless --steps 1 >"$root/broken.log" 2>&1
code=$?
[ $code = 3 ] || { cat "$root/broken.log"; fail "a broken installed project.json gave exit $code, not 3"; }
echo "installed tree ok"
