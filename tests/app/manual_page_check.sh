#!/usr/bin/env bash
# manual_page_check.sh PAGE: the manual page renders without a single warning from groff (as
# lintian checks it) and its NAME section is one that apropos and whatis can index.
# Skips (77) where man or lexgrog is not installed.
set -uo pipefail

page=$1
for tool in man lexgrog; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
    printf '%s\n' "$warnings"
    echo "FAIL: man rendered $page with status $status and the warnings above"
    exit 1
fi

entry=$(lexgrog "$page")
status=$?
echo "$entry"
if [ "$status" -ne 0 ] || [[ "$entry" != *': "velmoran - '* ]]; then
    echo "FAIL: lexgrog finds no NAME entry for velmoran in $page"
    exit 1
fi
