#!/bin/sh
# Fuzzes the subtitle reader; see common.sh.
. "$(dirname "$0")/common.sh"
fuzz subtitle-file tests/ui/subtitle-corpus 256 tools/fuzz/SubtitleFileFuzzer.cpp src/ui/cutscenes/SubtitlesParser.cpp
