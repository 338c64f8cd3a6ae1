# Shared by the scripts in this folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Set once packages have been installed, after which the build folders are configured anew.
packages_installed=

# install_missing_packages SECTION...: installs the packages of those sections of scripts/packages.txt that the machine
# lacks. It says first, in one line, which and what for.
install_missing_packages() {
    local line section= reason= wanted=" $* " packages=() purposes=() installed missing=() reasons=() as_root=() index
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of the sections '$*' of scripts/packages.txt yourself." >&2
        return
    fi
    while read -r line; do
        case $line in
            '' | '#'*) continue ;;
            '['*)
                section=${line%%]*} section=${section#[} reason=${line#*] }
                continue
                ;;
        esac
        [[ $wanted == *" $section "* && " ${packages[*]} " != *" $line "* ]] || continue
        packages+=("$line")
        purposes+=("$reason")
    done <"$root/scripts/packages.txt"
    # One question for all of them: asked one at a time, they would take a second at every start of the game.
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
    for index in "${!packages[@]}"; do
        grep -qx "${packages[index]} installed" <<<"$installed" && continue
        missing+=("${packages[index]}")
        [[ " ${reasons[*]} " == *" ${purposes[index]};"* ]] || reasons+=("${purposes[index]};")
    done
    ((${#missing[@]} > 0)) || return 0

    local why="${reasons[*]}"
    echo "scripts/$(basename "$0") installs ${missing[*]} (${why%;})."
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    packages_installed=1
}

# Set by the scripts that need the tests or the benchmarks built: what CMake finds decides whether they are, and it
# may have looked before they could be.
configure_always=

# configure PRESET: makes the build folder, or makes it anew where that may change what is built.
configure() {
    [[ -f $root/build/$1/build.ninja && -z $packages_installed && -z $configure_always ]] ||
        cmake -S "$root" --preset "$1"
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}

# Prints the C++ files of the project, separated by NUL.
list_sources() {
    find "$root/src" "$root/tests" "$root/tools" "$root/bench" \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null || true
}
