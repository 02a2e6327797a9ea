# Shared by scripts/play and scripts/test; sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the project's Debian packages that are missing: with apt-get when root, otherwise it
# prints the one line to run and stops.
ensure_packages() {
  local missing=()
  local package
  while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done <"$ROOT/scripts/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Configures (once) a CMake configure preset and builds it through a build preset (by default the
# one of the same name).
build_preset() {
  local preset=$1
  local build=${2:-$1}
  cd "$ROOT"
  if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset"
  fi
  cmake --build --preset "$build" --parallel "$(nproc)"
}

# Runs each decoder's fuzz target of the asan build for $1 seconds from its corpus in
# tests/fuzz/corpus/<name>, printing the executions of each; fails when one finds a fault (its
# log's end is printed, the input that did it is in build/asan/fuzz/).
run_fuzz_targets() {
  local seconds=$1
  local failed=0
  local corpus name work log runs
  mkdir -p "$ROOT/build/asan/fuzz"
  for corpus in "$ROOT"/tests/fuzz/corpus/*/; do
    name=$(basename "$corpus")
    # New inputs go to the first folder, so the checked-in corpus stays as it is.
    work="$ROOT/build/asan/fuzz/corpus-$name"
    log="$ROOT/build/asan/fuzz/$name.log"
    mkdir -p "$work"
    if (cd "$ROOT/build/asan/fuzz" && "$ROOT/build/asan/tests/fuzz/${name}_fuzz" \
          -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
          "$work" "$corpus") >"$log" 2>&1; then
      runs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || echo '?')
      printf 'fuzz %-13s %10s executions in %s s\n' "$name" "$runs" "$seconds"
    else
      echo "fuzz target $name found a fault:" >&2
      tail -n 40 "$log" >&2
      failed=1
    fi
  done
  return "$failed"
}
