#!/usr/bin/env bash
# run_checker.sh [--silent] TOOL [ARGUMENTS...]: runs one of Debian's checkers on our files.
# Fails when the checker fails, and with --silent also when it has anything to say (some
# checkers only hint and still succeed). Skips (77) where the checker is not installed.
set -uo pipefail

silent=false
if [ "${1:-}" = --silent ]; then
    silent=true
    shift
fi
tool=$1
if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
fi

output=$("$@" 2>&1)
status=$?
[ -z "$output" ] || printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "FAIL: $tool exited with status $status"
    exit 1
fi
if $silent && [ -n "$output" ]; then
    echo "FAIL: $tool reported the above"
    exit 1
fi
