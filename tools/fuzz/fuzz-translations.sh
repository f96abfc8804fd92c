#!/bin/sh
# Fuzzes the translation reader on one core, for SECONDS (180 unless given). Needs clang-14 and libclang-rt-14-dev.
# An input that fails is written to the corpus, which the tests replay; so are inputs that reach new code.
set -eu
cd "$(dirname "$0")/../.."
work=build/fuzz
corpus=tests/framework/language-corpus
mkdir -p $work/found

clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS -Isrc \
    tools/fuzz/LanguageFileFuzzer.cpp src/framework/language/LanguageDictionary.cpp -o $work/language-file-fuzzer
$work/language-file-fuzzer -max_total_time="${1:-180}" -max_len=512 -timeout=5 -dict=tools/fuzz/language-file.dict \
    -artifact_prefix=$corpus/ $work/found $corpus
$work/language-file-fuzzer -set_cover_merge=1 -use_counters=0 $corpus $work/found
