# Shared by scripts/run and scripts/test: the Debian packages the project needs,
# installing the missing ones, and configuring and building one build folder.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  qt6-base-dev qt6-multimedia-dev qt6-httpserver-dev qt6-websockets-dev libgl-dev
  libfontconfig-dev fonts-liberation2 poppler-utils xvfb xauth help2man dpkg-dev file
  chromium
)

# The package suite's checks of the package, its desktop entry and its
# software-centre metadata; building the package needs none of them.
PACKAGE_PACKAGES=(lintian desktop-file-utils appstream)

# Only the benchmarks need these (the pandas peer in bench/peer); neither the
# build nor the tests do.
BENCH_PACKAGES=(python3-pandas)

log() { printf '\n==> %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  install_missing "${PACKAGES[@]}"
}

ensure_bench_packages() {
  install_missing "${BENCH_PACKAGES[@]}"
}

ensure_package_packages() {
  install_missing "${PACKAGE_PACKAGES[@]}"
}

# install_missing PACKAGE...: installs those of them that are not installed.
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  log "Installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_build DIR [cmake options...]: every warning an error, as in CI.
configure_build() {
  local dir="$1"; shift
  mkdir -p "$dir"
  cmake -S "$ROOT" -B "$dir" -G Ninja -DTALLYFOLD_WERROR=ON "$@" >"$dir/configure.log" 2>&1 || {
    cat "$dir/configure.log"; return 1; }
}

# build DIR [targets...]
build() {
  local dir="$1"; shift
  ninja -C "$dir" -j "$JOBS" "$@"
}
