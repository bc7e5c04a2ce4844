#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then configures and builds.
# Sourced by run.sh and test.sh; quiet when everything is already there.
# KORDEX_TARGETS, when set, names what to build (run.sh: the programs only);
# unset, everything is built.
set -euo pipefail

KORDEX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORDEX_BUILD="${KORDEX_BUILD:-$KORDEX_ROOT/build}"

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-dev-tools libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libxml2-dev libxmlsec1-dev libssl-dev libcurl4-openssl-dev zlib1g-dev libzint-dev libqpdf-dev
  libgtest-dev libgmock-dev
  fonts-dejavu-core poppler-utils zbar-tools python3-pyftpdlib qt6-translations-l10n
  clang libfuzzer-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Relative paths in the cache keys let another checkout reuse the compiled objects.
export CCACHE_BASEDIR="$KORDEX_ROOT"
export CCACHE_NOHASHDIR=1
# Room for the objects of a few checkouts side by side.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
# Precompiled headers are only cacheable with these.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
JOBS="${KORDEX_JOBS:-$(nproc)}"
cmake -S "$KORDEX_ROOT" -B "$KORDEX_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${KORDEX_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
if [ -n "${KORDEX_TARGETS:-}" ]; then
  # shellcheck disable=SC2086
  cmake --build "$KORDEX_BUILD" -j "$JOBS" --target $KORDEX_TARGETS
else
  cmake --build "$KORDEX_BUILD" -j "$JOBS"
fi
