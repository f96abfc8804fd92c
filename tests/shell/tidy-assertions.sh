#!/usr/bin/env bash
# tidy-assertions.sh RUN_TIDY: with the real clang-tidy, a test checked through the plain form of the test framework's
# assertions (tests/support/TidyAssertions.h) is still held to its faults: a pointer used after a lookup that failed,
# where only an expectation or a message noted the failure; a division by zero; an object used after it was moved from;
# each whether the fault is in a statement of its own or in an assertion's operand, and whether it comes after an
# assertion that held or after an expectation that failed, past which a test goes on. And a pointer that an assertion
# has found not to be null, which the test had doubted, is used without a finding.
set -u
run_tidy=$1
project=$(cd "$(dirname "$run_tidy")/../.." && pwd)
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0
mkdir -p build tests/support
cp "$project/tests/support/TidyAssertions.h" tests/support/
printf '%s\n' "Checks: '-*,clang-analyzer-core.*,clang-analyzer-cplusplus.*,bugprone-use-after-move'" "HeaderFilterRegex: '/tests/'" \
    "WarningsAsErrors: '*'" >.clang-tidy

# What the tests look into: a lookup that may find nothing, as the game's are, in files of their own; and a share that
# divides.
cat >tests/Fleet.h <<'CPP'
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>
struct Planet {
    int ships = 0;
};
struct Fleet {
    std::vector<int> ships;
};
std::map<std::string, Planet> &Planets();
Planet *Find(const std::string &name);
int CountPlanets();
void Note(const char *what);
inline int Share(int ships, int planets) { return ships / planets; }
CPP

# test NAME BODY: a test file NAME.cpp with one test of BODY.
test() {
    printf '#include <gmock/gmock.h>\n#include "Fleet.h"\nTEST(Fleet, %s) {\n%s\n}\n' "$1" "$2" >"tests/$1.cpp"
}
test NotedMissing '    Planet *found = Find("Home");
    EXPECT_THAT(Planets(), testing::SizeIs(1));
    if (found == nullptr) {
        Note("no home");
    }
    EXPECT_GT(found->ships, 0);'
test UsedMissing '    Planet *found = Find("Home");
    EXPECT_FALSE(Planets().empty());
    if (found == nullptr) {
        Note("no home");
    }
    const int ships = found->ships;
    EXPECT_EQ(ships, 3);'
test DividedByNone '    const int planets = CountPlanets();
    EXPECT_GE(planets, 0);
    if (planets == 0) {
        Note("no planets");
    }
    EXPECT_EQ(Share(12, planets), 4);'
test MovedFrom '    Fleet fleet{{1, 2}};
    const Fleet sent = std::move(fleet);
    EXPECT_EQ(sent.ships.size(), 2U);
    EXPECT_TRUE(fleet.ships.empty());'
test AssertedFound '    Planet *found = Find("Home");
    if (found == nullptr) {
        Note("no home");
    }
    ASSERT_NE(found, nullptr) << "still no home";
    EXPECT_EQ(found->ships, 3);
    Planet *other = Find("Away");
    if (other == nullptr) {
        Note("no away");
    }
    ASSERT_TRUE(other);
    EXPECT_NEAR(other->ships, 3.0, 0.5);
    EXPECT_THROW(Planets().at("Nowhere"), std::out_of_range);'
test PastAnAssertion '    Planet *found = Find("Home");
    ASSERT_NE(found, nullptr);
    Planet *other = Find("Away");
    if (other == nullptr) {
        Note("no away");
    }
    EXPECT_EQ(other->ships, 1);'
test PastAnExpectation '    const int planets = CountPlanets();
    EXPECT_EQ(planets, 4);
    if (planets == 0) {
        Note("no planets");
    }
    EXPECT_EQ(Share(12, planets), 3);'

# tidy FILE: runs run-tidy.py on tests/FILE, and prints what it printed.
tidy() {
    printf '[{"directory": "%s/build", "file": "%s/tests/%s",\n "command": "%s"}]\n' "$PWD" "$PWD" "$1" \
        "/usr/bin/c++ -std=c++20 -Wall -Wextra -I$PWD/tests -o $1.o -c $PWD/tests/$1" >build/compile_commands.json
    VEXARION_TIDY_CACHE=$PWD/cache-$RANDOM "$run_tidy" build --jobs 1 2>&1
}

# check WHAT STATUS FILE [SAYS]: passes if run-tidy.py on FILE, checked through the plain assertions, fails or not as
# STATUS says and its output holds SAYS; and if it finds all that it finds through the framework's own assertions.
# (Through those, clang-tidy-16 reports none of the first three faults below.)
check() {
    local what=$1 status=$2 file=$3 says=${4-} plain framework failed
    plain=$(tidy "$file")
    failed=$(($? != 0))
    mv tests/support/TidyAssertions.h tests/support/Aside.h
    framework=$(tidy "$file")
    mv tests/support/Aside.h tests/support/TidyAssertions.h
    if [[ $failed == "$status" && $plain == *"--extra-arg=$PWD/tests/support/TidyAssertions.h"* &&
        $plain == *"$says"* && $framework != *TidyAssertions* &&
        -z $(comm -13 <(grep ': error: ' <<<"$plain" | sort) <(grep ': error: ' <<<"$framework" | sort)) ]]; then
        return
    fi
    printf 'FAILED: %s: failed %s\n%s\nwith the framework'"'"'s assertions:\n%s\n' "$what" "$failed" "$plain" \
        "$framework" >&2
    failures=$((failures + 1))
}

check "a pointer used in an assertion after a lookup that failed" 1 NotedMissing.cpp \
    "tests/NotedMissing.cpp:9:5: error: Forming reference to null pointer"
check "a pointer used after a lookup that failed" 1 UsedMissing.cpp \
    "tests/UsedMissing.cpp:9:23: error: Access to field 'ships' results in a dereference of a null pointer"
check "a division by zero in an operand" 1 DividedByNone.cpp "tests/Fleet.h:16:57: error: Division by zero"
check "an object used after it was moved from" 1 MovedFrom.cpp \
    "tests/MovedFrom.cpp:7:17: error: 'fleet' used after it was moved"
check "a pointer used after an assertion that it is found" 0 AssertedFound.cpp
check "a fault after an assertion that held" 1 PastAnAssertion.cpp \
    "tests/PastAnAssertion.cpp:10:5: error: Forming reference to null pointer"
check "a fault after an expectation that failed" 1 PastAnExpectation.cpp "tests/Fleet.h:16:57: error: Division by zero"
exit $((failures > 0))
