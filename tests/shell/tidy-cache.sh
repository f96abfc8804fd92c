#!/usr/bin/env bash
# tidy-cache.sh RUN_TIDY: run-tidy.py skips a file only while nothing that can change its findings has changed, and
# never skips one that had a finding.
set -u
run_tidy=$1
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
failures=0

# A clang-tidy that notes which files it checks, and finds fault with any file that says FINDING, and with a text that
# says "CLASH" twice, as files joined in a unit can clash in ways that a reading of what they declare cannot foresee.
# It notes a unit by the files that it joins, as a+b.cpp.
mkdir bin build
cat >bin/clang-tidy-16 <<'EOF'
#!/usr/bin/env bash
cd "$(dirname "$0")/.." || exit 1
[[ $1 == --version ]] && exec cat version
for file; do [[ $file == *.cpp ]] && break; done
joined=$(sed -n 's|^#undef VEXARION_TIDY_UNIT  // .*/\(.*\)\.cpp$|\1|p' "$file" | paste -sd+)
if [[ $joined ]]; then
    echo "$joined.cpp" >>checked
    # A unit comes with its compile command, through which its includes are found.
    while [[ $1 != -- ]]; do shift; done
    text=$(cd build && clang++-16 -E -w -Qunused-arguments "${@:2}") || exit 2
else
    basename "$file" >>checked
    text=$(<"$file")
fi
echo "2 warnings generated." >&2
if grep -q FINDING <<<"$text" || (($(grep -c '"CLASH"' <<<"$text") > 1)); then
    line=$(grep -nm1 'FINDING\|"CLASH"' "$file" | cut -d: -f1)
    echo "$file:${line:-1}:1: error: a finding [fake-check]"
    exit 1
fi
EOF
chmod +x bin/clang-tidy-16
echo 'LLVM version 16.0.6' >version
echo 'Checks: "bugprone-*"' >.clang-tidy
printf '#include <shared.h>\nint a() { return SHARED; }\n' >a.cpp
printf '// Shared by a.cpp.\n#define SHARED 1\n#define UNUSED 1\n' >shared.h
printf 'int b() { return 2; }\n' >b.cpp
mkdir sub include
flags='-DLEVEL=1 -I../sub -I..'

commands() {
    local file comma=""
    echo '['
    for file in ${sources-a b}; do
        echo "$comma{\"directory\": \"$PWD/build\", \"file\": \"../$file.cpp\","
        echo " \"command\": \"/usr/bin/c++ $flags -I$PWD/include -o $file.o -c $PWD/$file.cpp\"}"
        comma=,
    done
    echo ']'
}

# check WHAT STATUS CHECKED [SAYS]: runs run-tidy.py, checking a file at a time unless unit_size says otherwise, after
# WHAT was done. Passes if it fails or not as STATUS says,
# clang-tidy checked the files that CHECKED names ("-" for none), and the output holds SAYS.
check() {
    local out status checked
    commands >build/compile_commands.json
    rm -f checked
    out=$(PATH="$PWD/bin:$PATH" VEXARION_TIDY_CACHE=${cache-$PWD/cache} "$run_tidy" build --jobs 2 \
        --unit-size "${unit_size-1}" 2>&1)
    status=$(($? != 0))
    checked=$(sort checked 2>/dev/null | tr '\n' ' ')
    [[ $status == "$2" && ${checked:-- } == "$3 " && $out == *"${4-}"* ]] && return
    printf 'FAILED: %s: failed %s, checked %s\n%s\n' "$1" "$status" "${checked:--}" "$out" >&2
    failures=$((failures + 1))
}

check "a first run" 0 "a.cpp b.cpp" "2 files, of which 0 unchanged since a clean check and 2 checked"
check "nothing" 0 - "2 files, of which 2 unchanged since a clean check and 0 checked"
touch a.cpp shared.h
check "a touch that changes no text" 0 -
echo 'int c() { return 3; }' >>a.cpp
check "a changed file" 0 a.cpp
echo '// NOLINT' >>a.cpp
check "a changed comment" 0 a.cpp
sed -i 's/UNUSED 1/UNUSED 2/' shared.h
check "a changed macro that nothing uses in an included header" 0 a.cpp
sed -i 's/Shared by/Included by/' shared.h
check "a changed comment in an included header" 0 a.cpp
echo 'CheckOptions: {}' >>.clang-tidy
check "a changed .clang-tidy" 0 "a.cpp b.cpp"
flags='-DLEVEL=2 -I../sub -I..'
check "a changed flag" 0 "a.cpp b.cpp"
flags='-DLEVEL=2 -I../sub -I.. -Wextra'
check "a flag that changes nothing of what the preprocessor makes" 0 "a.cpp b.cpp"
echo 'LLVM version 16.0.7' >version
check "a changed version" 0 "a.cpp b.cpp"
cp shared.h sub/shared.h
check "the same header found in another folder" 0 a.cpp
echo 'int FINDING;' >>b.cpp
check "a finding" 1 b.cpp "$PWD/b.cpp:2:1: error: a finding [fake-check]"
check "a finding, again" 1 b.cpp "1 with findings"
sed -i 's/FINDING/mended/' b.cpp
check "a mended finding" 0 b.cpp
check "nothing, after a finding" 0 -
# Files checked together: one run for both while they are clean; on a finding, each again on its own, so that what is
# reported is what that file has; and a clash that only joining them makes is no finding.
unit_size=8
check "a first run of both together" 0 "a+b.cpp" "2 files, of which 0 unchanged since a clean check and 2 checked"
check "nothing, together" 0 -
echo 'int e() { return 5; }' >>a.cpp
check "a changed file of a unit" 0 "a+b.cpp"
echo 'int FINDING;' >>b.cpp
check "a finding in a unit" 1 "a+b.cpp a.cpp b.cpp" "$PWD/b.cpp:3:1: error: a finding [fake-check]"
sed -i 's/FINDING/mended/' b.cpp
check "a mended finding in a unit" 0 "a+b.cpp"
echo 'int clashA() { return sizeof("CLASH"); }' >>a.cpp
echo 'int clashB() { return sizeof("CLASH"); }' >>b.cpp
check "a clash between the files of a unit" 0 "a+b.cpp a.cpp b.cpp"
check "nothing, after a clash" 0 -
sed -i '/"CLASH"/d' a.cpp b.cpp
cp a.cpp a.kept && cp b.cpp b.kept
# Files that would not compile together, or would be checked otherwise than alone, are not joined in the first place.
# Each case is what the two files say besides their own function, and the unit they are joined in, if any: a file that
# opens a namespace to what follows goes last.
pairs=(
    'namespace { int limit = 1; }|namespace { int limit = 2; }|apart'
    'namespace { int aLimit = 1; }|namespace { int bLimit = 2; }|a+b'
    '#define LIMIT 2|int LIMIT = 1;|apart'
    'using namespace x;|using namespace y;|apart'
    'using namespace x; int f() { return g(); }|int g();|apart'
    'using namespace x; int f() { return h(); }|int g();|b+a'
    'using x::y; int f() { return y(); }|using x::y; int g() { return y(); }|apart'
    'using x::y;|using x::y; int g() { return y(); }|apart'
    'using x::y; int f() { return x::y(); }|using x::y; int g() { return y(); }|apart'
    'namespace { constexpr int limit = 3; }|int g() { return limit; }|apart'
    'static int limit = 3;|int g() { return limit; }|apart'
    'int limit = 3;|int g() { return limit; }|a+b'
    'enum Side { left, right };|enum Hand { left = 2, other };|apart'
    'namespace { enum Side { left }; }|int g() { return left; }|apart'
    'constexpr int big = 1'"'"'000; constexpr int limit = 2'"'"'000;|int g() { return limit; }|apart'
    '#pragma GCC diagnostic ignored "-Wunused"|#pragma GCC diagnostic ignored "-Wshadow"|apart'
    'using x::y; int f() { return y(); }|using z::y; int g() { return y(); }|apart'
    'int Planet::Start() { return 1; }|int Ship::Start() { return 2; }|a+b'
    'int Planet::Start() { return 1; }|int Planet::Start() { return 2; }|apart'
    'TEST(Planet, Grows) {}|TEST(Planet, Shrinks) {}|a+b'
    'TEST(Planet, Grows) {}|TEST_F(Planet, Grows) {}|apart'
    'struct Fleet { int size; };|class Fleet;|apart'
    'namespace battle { int count; }|namespace ui { int count; }|a+b'
    'template <class T> T twice(T x) { return x + x; }|int twice(int x);|apart'
)
pair_cache=0
for pair in "${pairs[@]}"; do
    IFS='|' read -r first second joined <<<"$pair"
    printf '%s\nint a() { return 1; }\n' "$first" >a.cpp
    printf '%s\nint b() { return 2; }\n' "$second" >b.cpp
    expected="a.cpp b.cpp"
    [[ $joined == apart ]] || expected="$joined.cpp"
    pair_cache=$((pair_cache + 1))
    cache=$PWD/cache-pair-$pair_cache check "$first, beside $second" 0 "$expected"
done
mv a.kept a.cpp && mv b.kept b.cpp
# A unit holds files of other folders too, and each of them still finds the header next to it that it names in quotes,
# not one of the same name that the compile command's folders hold.
mkdir other
printf '#include "own.h"\nint own() { return OWN; }\n' >other/c.cpp
echo '#define OWN 3' >other/own.h
echo 'int FINDING;' >sub/own.h
sources="a b other/c"
check "a file from another folder in a unit" 0 "a+b+c.cpp"
# A finding that points into one file of a unit has that file checked alone, and the others together: here, as they
# were when last checked together, not at all.
echo 'int FINDING;' >>other/c.cpp
check "a finding in one file of three" 1 "a+b+c.cpp c.cpp" "$PWD/other/c.cpp:3:1: error: a finding [fake-check]"
sed -i '/FINDING/d' other/c.cpp
# The same project in another folder, as in a fresh clone, finds the notes of the first.
first=$PWD moved=$(mktemp -d)
trap 'rm -rf "$first" "$moved"' EXIT
cp -a . "$moved"
cd "$moved" || exit 1
check "the same project in another folder" 0 -
echo 'int d() { return 4; }' >>a.cpp
check "a changed file in the other folder" 0 a+b+c.cpp
touch not-a-folder
cache=$PWD/not-a-folder/cache check "a cache that cannot be made" 0 a+b+c.cpp "checking without the cache"
out=$(PATH="$PWD/bin:$PATH" VEXARION_TIDY_CACHE=$PWD/not-a-folder/cache "$run_tidy" build 2>&1)
if [[ $(grep -c 'checking without the cache' <<<"$out") != 1 ]]; then
    printf 'FAILED: a cache that cannot be made, with many jobs: not one warning\n%s\n' "$out" >&2
    failures=$((failures + 1))
fi
exit $((failures > 0))
