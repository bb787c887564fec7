# Shared by ./play, ./check and .ci/run. Sourced with $root set to the project's folder.

# install_packages GROUP...: installs what is missing from those groups of packages.txt.
install_packages() {
  local group package missing=()
  for group in "$@"; do
    for package in $(sed -n "s/^$group //p" "$root/scripts/packages.txt"); do
      dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
  done
  [ ${#missing[@]} = 0 ] && return
  if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
    printf 'Missing packages: %s\nWithout sudo they cannot be installed from here. As root, run:\n' "${missing[*]}" >&2
    printf '  apt-get update && apt-get install --no-install-recommends %s\n' "${missing[*]}" >&2
    printf 'The packages of each job are listed in %s.\n' "$root/scripts/packages.txt" >&2
    exit 1
  fi
  local sudo=()
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  # CI sets WARNINGS_AS_ERRORS=ON, so that no warning lands.
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING \
    ${WARNINGS_AS_ERRORS:+-DWARNINGS_AS_ERRORS="$WARNINGS_AS_ERRORS"} >/dev/null
  cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
