# What ./play and ./check both do before their own work. It is sourced, and moves to the project's root.
# shellcheck shell=bash

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

jobs=${PEARL_JOBS:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

# Needs the caller's `usage`.
refuse() {
    echo "$*" >&2
    usage >&2
    exit 2
}

needed_packages() {
    sed -e 's/ *#.*//' -e '/^$/d' packages.txt | sort -u
}

installed_packages() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        # There is no telling what such a system has: name what is needed once, and let the build find out.
        [[ -x build/release/pearl-and-ribbon ]] ||
            echo "This is not Debian. Please install what Debian calls: $(needed_packages | paste -sd ' ')" >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(comm -23 <(needed_packages) <(installed_packages))
    ((${#missing[@]})) || return 0

    local by_hand="Please run this as root, and try again: apt-get install ${missing[*]}"
    if (($(id -u) != 0)); then
        command -v sudo >/dev/null || fail "$by_hand"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "$by_hand"
}

# prepare PRESET [TARGET]: installs what is missing, then builds and bakes what has changed.
prepare() {
    local preset=$1 target=${2:-all}
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "$jobs" --target "$target"
    python3 tools/bake --jobs "$jobs"
}
