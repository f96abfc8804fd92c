#!/usr/bin/env bash
# Installs what is missing, then builds and checks everything. To run only some stages, name them:
#
#     ./test.sh [style] [tidy] [release] [asan] [tsan]
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/setup.sh

# build PRESET FOLDER [TARGET...]
build() {
    cmake --preset "$1" -DVEXARION_WERROR=ON --log-level=WARNING
    cmake --build "$2" --parallel "$(job_count)" --target "${@:3}"
}

# run_tests FOLDER [CTEST OPTION...]: a test that fails only as LeakSanitizer's tracer crashes runs once more.
run_tests() {
    tools/scripts/run-tests.sh "$1" --parallel "$(job_count)" --output-on-failure --no-tests=error --timeout 900 \
        "${@:2}"
}

stage_style() {
    find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 40 -P "$(job_count)" clang-format --dry-run --Werror
    tools/scripts/check-includes.sh
    check_translations
}

# Checks each translation file as gettext does, less the warnings about header fields that the game has no use for.
check_translations() {
    find content -name '*.po' -print0 |
        xargs -0 -n 1 msgfmt --check --output-file=/dev/null 2> >(grep -v "header field '.*' missing in header" >&2)
}

# Checks every file of the release build with the checks of .clang-tidy, which fail on any finding. A file that is
# unchanged since a clean check is skipped (see tools/scripts/run-tidy.py).
stage_tidy() {
    cmake --preset release -DVEXARION_WERROR=ON --log-level=WARNING
    tools/scripts/run-tidy.py build --jobs "$(job_count)"
}

stage_release() {
    build release build all
    run_tests build
    # Only shows that the benchmarks still run; figures need a quiet machine and more time.
    build/vexarion-bench --benchmark_min_time=0.01
}

stage_asan() {
    build asan build-asan test-programs
    LSAN_OPTIONS="suppressions='$PWD/tests/lsan-suppressions.txt'" run_tests build-asan
}

# The tests of code that shares data between threads have "Thread" in their names.
stage_tsan() {
    build tsan build-tsan unit-test-programs
    TSAN_OPTIONS="suppressions='$PWD/tests/tsan-suppressions.txt'" run_tests build-tsan --tests-regex Thread
}

stages=("$@")
((${#stages[@]})) || stages=(style tidy release asan tsan)
for stage in "${stages[@]}"; do
    declare -F "stage_$stage" >/dev/null || { echo "usage: $0 [style] [tidy] [release] [asan] [tsan]" >&2; exit 2; }
done

install_missing_packages
for stage in "${stages[@]}"; do
    echo "== $stage (at $SECONDS s)"
    "stage_$stage"
done
echo "All passed in $SECONDS s."
