# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts: the Debian 12 packages that each job needs, and how to get them.

build_packages=(g++ cmake ninja-build pkgconf libpolyclipping-dev rapidjson-dev libcurl4-openssl-dev libcli11-dev
    libfmt-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
    openssl)
bench_packages=("${test_packages[@]}" libbenchmark-dev)
lint_packages=("${build_packages[@]}" clang-format clang-tidy shellcheck)
windows_packages=(g++-mingw-w64-x86-64-posix libpolyclipping-dev rapidjson-dev libcurl4-openssl-dev)

# Installs those of the named packages that are missing, and says so.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. You need the equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing missing packages${as_root[*]:+ with sudo}: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}
