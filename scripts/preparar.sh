# Shared by run.sh, test.sh and CI, which source it from the root of the project.

# Installs those of the given Debian packages that are missing.
instalar() {
    local faltan=() paquete sudo=()
    for paquete in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$paquete" 2>/dev/null) == installed ]] || faltan+=("$paquete")
    done
    ((${#faltan[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${faltan[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# compilar PRESET [TARGET...]: installs what is missing and builds the targets, or everything.
compilar() {
    local preset=$1 paquetes
    shift
    mapfile -t paquetes < <(grep -v '^#' scripts/paquetes.txt)
    instalar "${paquetes[@]}"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
