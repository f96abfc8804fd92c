#!/bin/sh
# Fuzzes the translation reader; see common.sh.
. "$(dirname "$0")/common.sh"
fuzz language-file tests/framework/language-corpus 512 \
    tools/fuzz/LanguageFileFuzzer.cpp src/framework/language/LanguageDictionary.cpp
