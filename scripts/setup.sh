# Shared by run.sh and test.sh: installs what packages.txt lists and builds. Source it from the project's root.

listed() { awk -v kind="$1" '$1 == kind { print $2, $3 }' packages.txt; }

install_debian_packages() {
    local missing=() package command as_root=()
    while read -r package command; do
        if [ -n "$command" ] && command -v "$command" >/dev/null; then continue; fi
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(listed apt)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
    local wanted stamp=build/packages/installed.txt
    wanted=$(listed npm | xargs)
    [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ] || return 0

    echo "Installing: $wanted"
    mkdir -p build/packages
    # shellcheck disable=SC2086
    npm install --prefix build/packages --no-save --ignore-scripts --no-audit --no-fund --loglevel=error $wanted
    echo "$wanted" >"$stamp"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = default ] || folder=build/$preset
    install_debian_packages
    install_npm_packages
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" ${1:+--target "$@"}
}
