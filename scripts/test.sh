#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in an optimised build (with the web
# page's tests), once under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing

# The window tests drive real widgets without a display.
export QT_QPA_PLATFORM=offscreen

build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$ROOT/build" --output-on-failure --timeout 600

# The web page: its module against the program just built, and the page in Chromium.
bash "$ROOT/scripts/web.sh" --test

build build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_SANITIZE=ON -DVELMORAN_BENCH=OFF
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure --timeout 900
