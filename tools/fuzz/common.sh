# What the fuzz scripts share. Each runs on one core, for SECONDS (180 unless given), and needs clang-14 and
# libclang-rt-14-dev. An input that fails is written to the corpus, which the tests replay; so are inputs that reach
# new code.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-180}

# fuzz NAME CORPUS MAX_LENGTH COMPILER_ARGUMENT...
fuzz() {
    name=$1 corpus=$2 length=$3
    shift 3
    fuzzer=build/fuzz/$name-fuzzer found=build/fuzz/$name-found
    mkdir -p "$found"
    clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS \
        -Isrc "$@" -o "$fuzzer"
    "$fuzzer" -max_total_time="$seconds" -max_len="$length" -timeout=5 -dict="tools/fuzz/$name.dict" \
        -artifact_prefix="$corpus/" "$found" "$corpus"
    "$fuzzer" -set_cover_merge=1 -use_counters=0 "$corpus" "$found"
}
