#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing
build build -DCMAKE_BUILD_TYPE=Release
exec "$ROOT/build/app/velmoran"
