#!/usr/bin/env bash
# The web page: installs what is missing (Emscripten and the headers the core and its binding
# include), builds the core into WebAssembly and lays the page out in build-web/site/ (an
# index.html and its files, nothing else needed).
#   --serve  then serves that folder on http://127.0.0.1:8080/
#   --test   then runs the page's tests: the module against the command line's JSON (the
#            desktop build's program, build/app/velmoran, must be built), and the page end to
#            end in Debian's Chromium. test.sh runs this after the desktop build.
# The desktop build and run.sh neither need nor install any of this.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

WEB_PACKAGES=(cmake emscripten node-acorn rapidjson-dev libpcg-cpp-dev python3 esbuild librsvg2-bin)
# A Node of its own (with its npm) is kept; Debian's otherwise.
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)
TEST_PACKAGES=(chromium)
command -v npm >/dev/null || TEST_PACKAGES+=(npm)

action=build
case "${1:-}" in
    --serve) action=serve ;;
    --test) action=test ;;
    "") ;;
    *) echo "usage: bash scripts/web.sh [--serve|--test]" >&2; exit 2 ;;
esac

install_missing "${WEB_PACKAGES[@]}"
# Emscripten's JavaScript optimiser needs Debian's acorn, which a Node of its own does not look for.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

emcmake cmake -S "$ROOT" -B "$ROOT/build-web/cmake" -DCMAKE_BUILD_TYPE=Release -DVELMORAN_WEB=ON \
    -DVELMORAN_WINDOWS=OFF -DVELMORAN_TESTS=OFF -DVELMORAN_BENCH=OFF >/dev/null
cmake --build "$ROOT/build-web/cmake" --parallel "$(nproc)" --target velmoran_web

site="$ROOT/build-web/site"
rm -rf "$site"
mkdir -p "$site"
cp "$ROOT/web/site/index.html" "$site/"
# The page's scripts joined into one, in the order each builds on the ones before it.
for script in texts numbers inputs picture figures tree page; do
    cat "$ROOT/web/site/$script.js"
    echo
done >"$ROOT/build-web/velmoran-page.js"
# Scripts and style sheet minified (a phone loads every byte): esbuild keeps every script's
# top-level names, by which the page's scripts, the worker and the module's loader meet.
minify() { esbuild --minify --log-level=warning "$1" --outfile="$site/$2"; }
minify "$ROOT/build-web/velmoran-page.js" velmoran-page.js
minify "$ROOT/web/site/style.css" style.css
minify "$ROOT/web/site/worker.js" worker.js
minify "$ROOT/web/site/boot.js" boot.js
minify "$ROOT/build-web/cmake/web/velmoran.js" velmoran.js
cp "$ROOT/build-web/cmake/web/velmoran.wasm" "$site/"
# Installable: the manifest and the program's own icon at the sizes a phone asks for.
cp "$ROOT/web/site/manifest.webmanifest" "$site/"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$ROOT/app/icons/velmoran.svg" -o "$site/icon-$size.png"
done
# The service worker last: its cache is named by a hash of every other file, so that a new
# version of any of them is a new cache.
files=$(cd "$site" && ls)
version=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
sed -e "s/@VERSION@/$version/" -e "s/'@FILES@'/$(printf "'%s', " $files | sed 's/, $//')/" \
    "$ROOT/web/site/sw.js" >"$ROOT/build-web/sw.js"
minify "$ROOT/build-web/sw.js" sw.js
compressed=0
for file in "$site"/*; do compressed=$((compressed + $(gzip -9c "$file" | wc -c))); done
echo "The page is in $site: $(cat "$site"/* | wc -c) bytes in all, $compressed compressed (gzip -9, file by file)"

case "$action" in
serve)
    echo "Serving the page on http://127.0.0.1:8080/ (Ctrl+C ends)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
    ;;
test)
    install_missing "${TEST_PACKAGES[@]}"
    cd "$ROOT/tests/web"
    # playwright-core drives the Chromium installed above; it never downloads a browser.
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    VELMORAN_SITE="$site" VELMORAN_PROGRAM="$ROOT/build/app/velmoran" node --test
    ;;
esac
