# Shared by run.sh and test.sh: installs what is missing, then configures and builds.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the program, its tests and its benchmarks need.
PACKAGES=(
    cmake g++ make pkg-config dpkg-dev
    qt6-base-dev qt6-svg-dev libpcg-cpp-dev rapidjson-dev fonts-liberation2 fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    lintian appstream desktop-file-utils man-db bash-completion
    hyperfine python3-numpy librsvg2-bin poppler-utils
)

# install_missing [PACKAGE...]: those named, or the PACKAGES above.
install_missing() {
    local missing=() p wanted=("$@")
    ((${#wanted[@]})) || wanted=("${PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

# build DIR [cmake options...] [--target TARGET...]: configure (quick when nothing changed), then
# build the targets named, or everything.
build() {
    local dir="$ROOT/$1"
    shift
    local options=() targets=()
    while (($#)); do
        if [ "$1" = --target ]; then
            shift
            targets=("$@")
            break
        fi
        options+=("$1")
        shift
    done
    ((${#targets[@]})) && targets=(--target "${targets[@]}")
    cmake -S "$ROOT" -B "$dir" "${options[@]}" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" "${targets[@]}"
}
