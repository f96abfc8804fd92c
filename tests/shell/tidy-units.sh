#!/usr/bin/env bash
# tidy-units.sh RUN_TIDY: with the real clang-tidy, files checked together in a unit are held to what each would be
# held to alone: the analyzer still follows a function of one file on its own, though another file's function calls
# it; two files that each define a name of their own are not joined, and where only the compiler can tell that they
# clash, do not fail together; a using-declaration or a constant that one file leaves unused is found, though another
# file uses a name of the same spelling; and a header that two files include is no duplicate include. The project is a
# few lines with no library headers, so that it is checked in seconds.
set -u
run_tidy=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0
mkdir build
printf '%s\n' "Checks: '-*,clang-analyzer-core.*,readability-duplicate-include,misc-unused-using-decls'" \
    "WarningsAsErrors: '*'" >.clang-tidy

# deref.cpp's own function dereferences a pointer that it has just found null; caller.cpp calls it with a good one.
cat >deref.cpp <<'CPP'
int Deref(int *p) {
    if (p == nullptr) {
        return *p;
    }
    return *p + 1;
}
CPP
echo 'int Deref(int *p);' >deref.h
cat >caller.cpp <<'CPP'
#include "deref.h"
int Caller() {
    int x = 4;
    return Deref(&x);
}
CPP
# Two files with a limit of the same name, each in its own anonymous namespace, which cannot be joined; and two that
# include one header, which can.
for name in first second; do
    printf 'namespace {\nconstexpr int Limit = 2;\n}\nint %s() { return Limit; }\n' "$name" >"$name.cpp"
done
for name in third fourth; do
    printf '#include "shared.h"\nint %s() { return Shared; }\n' "$name" >"$name.cpp"
done
printf '#pragma once\nconstexpr int Shared = 1;\n#define DEFINE_LIMIT(n) constexpr int Limit = n;\n' >shared.h
# Two that each define a limit through a macro, which only the compiler reads.
for name in fifth sixth; do
    printf '#include "shared.h"\nnamespace {\nDEFINE_LIMIT(3)\n}\nint %s() { return Limit; }\n' "$name" >"$name.cpp"
done
# Two that bring in one name, of which only the second uses it; and one with a limit of its own that it never uses,
# beside one that uses a limit of the same name from a header.
printf 'namespace game {\nconstexpr int Limit = 5;\n}\n' >limits.h
printf 'namespace game::ui {\nnamespace {\nconstexpr int Limit = 3;\n}\nint Narrow() { return 1; }\n}\n' >narrow.cpp
printf '#include "limits.h"\nnamespace game::ui {\nint Wide() { return Limit; }\n}\n' >wide.cpp
printf 'namespace space {\nint Get();\n}\n' >space.h
printf '#include "space.h"\nusing space::Get;\nint Unused() { return space::Get(); }\n' >unused.cpp
printf '#include "space.h"\nusing space::Get;\nint Used() { return Get(); }\n' >used.cpp

# check WHAT STATUS FILES SAYS...: runs run-tidy.py on FILES, passes if it fails or not as STATUS says and its output
# holds each of SAYS, and holds none of the lines that follow "!".
check() {
    local what=$1 status=$2 files=$3 out comma="" file
    shift 3
    {
        echo '['
        for file in $files; do
            echo "$comma{\"directory\": \"$PWD/build\", \"file\": \"$PWD/$file\","
            echo " \"command\": \"/usr/bin/c++ -std=c++20 -Wall -I$PWD -o $file.o -c $PWD/$file\"}"
            comma=,
        done
        echo ']'
    } >build/compile_commands.json
    out=$(VEXARION_TIDY_CACHE=$PWD/cache-$RANDOM "$run_tidy" build --jobs 2 2>&1)
    local failed=$(($? != 0)) expect=1 text
    [[ $failed == "$status" ]] || expect=0
    for text; do
        if [[ $text == "!"* ]]; then
            [[ $out != *"${text:1}"* ]] || expect=0
        else
            [[ $out == *"$text"* ]] || expect=0
        fi
    done
    ((expect)) && return
    printf 'FAILED: %s: failed %s\n%s\n' "$what" "$failed" "$out" >&2
    failures=$((failures + 1))
}

check "a function that another file of its unit calls" 1 "caller.cpp deref.cpp" \
    "2 files together" "$PWD/deref.cpp:3:16: error: Dereference of null pointer"
check "names of their own" 0 "first.cpp second.cpp" "!files together" "-quiet $PWD/first.cpp" \
    "-quiet $PWD/second.cpp"
check "names of their own that a macro defines" 0 "fifth.cpp sixth.cpp" "2 files together" "-quiet $PWD/fifth.cpp" \
    "-quiet $PWD/sixth.cpp"
check "a using-declaration left unused" 1 "unused.cpp used.cpp" \
    "$PWD/unused.cpp:2:14: error: using decl 'Get' is unused"
check "a limit left unused" 1 "narrow.cpp wide.cpp" "$PWD/narrow.cpp:3:15: error: unused variable 'Limit'"
check "a header of both" 0 "third.cpp fourth.cpp" "2 files together" "!-quiet $PWD/third.cpp" \
    "!-quiet $PWD/fourth.cpp"
exit $((failures > 0))
