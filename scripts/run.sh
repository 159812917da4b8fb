#!/usr/bin/env bash
# Installs what is missing, builds what running needs (the program and the module with its
# windows; the tests are left to test.sh), and starts the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build build -DCMAKE_BUILD_TYPE=Release --target velmoran velmoran_windows_front_end
exec "$ROOT/build/app/velmoran"
