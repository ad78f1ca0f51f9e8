# Shared by ./run, ./check and CI. Source it from the project's root.

install_packages() {
    local installed missing
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -Ev '^(#|$)' packages.txt | grep -vxFf <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}"
}

sources() {
    find src server tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null || true
}

# sanitized COMMAND...: a program of the asan build with the options its test preset gives the sanitizers (the
# leak checker's suppressions, and no interception of the dynamic thread storage, whose records it misreads at exit).
sanitized() {
    ASAN_OPTIONS=intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 "$@"
}
