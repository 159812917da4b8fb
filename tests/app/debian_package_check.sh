#!/usr/bin/env bash
# debian_package_check.sh CPACK BUILD_DIR: builds the Debian package from the build tree into a
# scratch folder, then requires that lintian has no error and no warning about it, that it
# carries the desktop entry, the metainfo and the bash completion, and that AppStream accepts
# the first two as installed.
# Skips (77) where lintian is not installed.
set -uo pipefail

cpack=$1
build_dir=$2
if ! command -v lintian >/dev/null; then
    echo "SKIP: lintian is not installed"
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
package=$(find "$scratch" -maxdepth 1 -name '*.deb')
echo "Package: $package"

failed=0
# lintian warns on stderr when run as root; its findings come on stdout.
findings=$(lintian --fail-on error,warning "$package" 2>/dev/null)
status=$?
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    printf '%s\n' "$findings"
    echo "FAIL: lintian (status $status) has the findings above"
    failed=1
fi

dpkg-deb -x "$package" "$scratch/root"
for file in usr/share/applications/org.velmoran.velmoran.desktop \
            usr/share/metainfo/org.velmoran.velmoran.metainfo.xml \
            usr/share/bash-completion/completions/velmoran; do
    if [ ! -f "$scratch/root/$file" ]; then
        echo "FAIL: the package lacks /$file"
        failed=1
    fi
done
# Checks the metainfo together with the desktop entry it launches and the icon it shows.
if command -v appstreamcli >/dev/null &&
    ! appstreamcli validate-tree --no-net --strict "$scratch/root"; then
    echo "FAIL: AppStream rejects the installed metainfo"
    failed=1
fi
exit "$failed"
