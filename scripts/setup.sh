# Sourced by ./play, ./run-tests and .ci/run, from the top of the checkout.

build_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev nlohmann-json3-dev libfmt-dev libcli11-dev fonts-lxgw-wenkai)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool)

# Installs whichever of the named Debian packages are missing.
need_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. You need your system's versions of:" >&2
    printf '  %s\n' "$@" >&2
    return
  fi
  local package missing=() sudo=()
  for package; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID == 0)); then
    echo "Installing: ${missing[*]}"
  elif command -v sudo >/dev/null; then
    echo "Installing with sudo, which may ask for your password: ${missing[*]}"
    sudo=(sudo)
  else
    echo "As root, run: apt-get install ${missing[*]}" >&2
    return 1
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]. Warnings are errors where CI is set.
build() {
  cmake --preset "$1" --log-level=WARNING -DPIYING_WERROR="${CI:-OFF}" >/dev/null
  cmake --build --preset "$1" --target "${2:-all}"
}
