// The test framework's assertions in a plain form, for clang-tidy alone: tools/scripts/run-tidy.py includes this before
// each test file that it checks; no build includes it.
//
// The framework's own forms build a result object, compare through templates and format both operands into a message
// on failure, and the analyzer follows all of that on every path through a test: about half of the time that it took
// to follow a test's paths went there. Here each operand is still evaluated in the test's own code, each comparison is
// made as plainly and both of its outcomes are followed, and an assertion that fails leaves the function as the
// framework's does, so that after `ASSERT_NE(found, nullptr)` the analyzer knows that `found` is not null. A message
// streamed after an assertion is evaluated only on failure, as in the framework. Matchers, exceptions and C strings
// give an outcome that the analyzer does not know, as it could not follow the framework's either.
//
// As with the framework's forms, the analyzer takes a check made inside a macro for caution, not for a sign that the
// value can be null: a pointer used after a failed `EXPECT_NE(found, nullptr)` is not reported, one that the test's own
// code found null is. tests/shell/tidy-assertions.sh holds the analyzer to both forms.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// What this header declares and expands to is the framework's, not the test's: its findings are not the test's.
#pragma clang system_header

namespace vexarion_tidy {

// What follows a failed assertion: the message streamed after it, and the return from the function.
struct Message {
    template <typename T>
    Message& operator<<(const T& /*part*/) {
        return *this;
    }
    Message& operator<<(std::ostream& (* /*manipulator*/)(std::ostream&)) { return *this; }
};
struct Failure {
    void operator=(const Message& /*message*/) const {}
};

// Outcomes that the analyzer does not know, of checks whose operands were evaluated. Declared only: nothing runs them.
bool Outcome(bool holds);
bool SameText(const char* first, const char* second, bool ignoring_case);
// The framework prints both operands of a failed comparison, through a test's own `PrintTo` or `<<` where it has one;
// so that such a printer does not pass for unused here, the printing is made ready for each operand, though not run.
template <typename... Values>
void Printable() {
    (static_cast<void>(&::testing::PrintToString<Values>), ...);
}

template <typename Value, typename Matcher>
bool Matches(const Value& /*value*/, const Matcher& /*matcher*/) {
    Printable<Value>();
    return Outcome(true);
}

template <typename A, typename B>
bool Equal(const A& a, const B& b) {
    Printable<A, B>();
    return a == b;
}
template <typename A, typename B>
bool Unequal(const A& a, const B& b) {
    Printable<A, B>();
    return a != b;
}
template <typename A, typename B>
bool Less(const A& a, const B& b) {
    Printable<A, B>();
    return a < b;
}
template <typename A, typename B>
bool LessOrEqual(const A& a, const B& b) {
    Printable<A, B>();
    return a <= b;
}
template <typename A, typename B>
bool Greater(const A& a, const B& b) {
    Printable<A, B>();
    return a > b;
}
template <typename A, typename B>
bool GreaterOrEqual(const A& a, const B& b) {
    Printable<A, B>();
    return a >= b;
}
template <typename A, typename B, typename C>
bool Near(const A& a, const B& b, const C& error) {
    Printable<double>();
    const double difference = static_cast<double>(a) - static_cast<double>(b);
    return (difference < 0 ? -difference : difference) <= static_cast<double>(error);
}

}  // namespace vexarion_tidy

#define VEXARION_TIDY_EXPECT(holds) \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_   \
    if (holds)                      \
        ;                           \
    else                            \
        ::vexarion_tidy::Message()
#define VEXARION_TIDY_ASSERT(holds) \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_   \
    if (holds)                      \
        ;                           \
    else                            \
        return ::vexarion_tidy::Failure() = ::vexarion_tidy::Message()
// Whether a statement throws, and what: the analyzer follows no exception, so the outcome is one it does not know.
#define VEXARION_TIDY_THROWS(statement, exception) \
    ::vexarion_tidy::Outcome([&] {                 \
        try {                                      \
            statement;                             \
        } catch (const exception&) {               \
            return true;                           \
        } catch (...) {                            \
        }                                          \
        return false;                              \
    }())
#define VEXARION_TIDY_THROWS_ANY(statement) \
    ::vexarion_tidy::Outcome([&] {          \
        try {                               \
            statement;                      \
        } catch (...) {                     \
            return true;                    \
        }                                   \
        return false;                       \
    }())

#undef EXPECT_TRUE
#undef EXPECT_FALSE
#undef EXPECT_EQ
#undef EXPECT_NE
#undef EXPECT_LT
#undef EXPECT_LE
#undef EXPECT_GT
#undef EXPECT_GE
#undef EXPECT_NEAR
#undef EXPECT_FLOAT_EQ
#undef EXPECT_DOUBLE_EQ
#undef EXPECT_STREQ
#undef EXPECT_STRNE
#undef EXPECT_STRCASEEQ
#undef EXPECT_STRCASENE
#undef EXPECT_THAT
#undef EXPECT_THROW
#undef EXPECT_ANY_THROW
#undef EXPECT_NO_THROW
#define EXPECT_TRUE(condition) VEXARION_TIDY_EXPECT(static_cast<bool>(condition))
#define EXPECT_FALSE(condition) VEXARION_TIDY_EXPECT(!static_cast<bool>(condition))
#define EXPECT_EQ(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Equal(a, b))
#define EXPECT_NE(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Unequal(a, b))
#define EXPECT_LT(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Less(a, b))
#define EXPECT_LE(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::LessOrEqual(a, b))
#define EXPECT_GT(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Greater(a, b))
#define EXPECT_GE(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::GreaterOrEqual(a, b))
#define EXPECT_NEAR(a, b, error) VEXARION_TIDY_EXPECT(::vexarion_tidy::Near(a, b, error))
#define EXPECT_FLOAT_EQ(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Equal(a, b))
#define EXPECT_DOUBLE_EQ(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::Equal(a, b))
#define EXPECT_STREQ(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::SameText(a, b, false))
#define EXPECT_STRNE(a, b) VEXARION_TIDY_EXPECT(!::vexarion_tidy::SameText(a, b, false))
#define EXPECT_STRCASEEQ(a, b) VEXARION_TIDY_EXPECT(::vexarion_tidy::SameText(a, b, true))
#define EXPECT_STRCASENE(a, b) VEXARION_TIDY_EXPECT(!::vexarion_tidy::SameText(a, b, true))
#define EXPECT_THAT(value, matcher) VEXARION_TIDY_EXPECT(::vexarion_tidy::Matches(value, matcher))
#define EXPECT_THROW(statement, exception) VEXARION_TIDY_EXPECT(VEXARION_TIDY_THROWS(statement, exception))
#define EXPECT_ANY_THROW(statement) VEXARION_TIDY_EXPECT(VEXARION_TIDY_THROWS_ANY(statement))
#define EXPECT_NO_THROW(statement) VEXARION_TIDY_EXPECT(!VEXARION_TIDY_THROWS_ANY(statement))

#undef ASSERT_TRUE
#undef ASSERT_FALSE
#undef ASSERT_EQ
#undef ASSERT_NE
#undef ASSERT_LT
#undef ASSERT_LE
#undef ASSERT_GT
#undef ASSERT_GE
#undef GTEST_ASSERT_EQ
#undef GTEST_ASSERT_NE
#undef GTEST_ASSERT_LT
#undef GTEST_ASSERT_LE
#undef GTEST_ASSERT_GT
#undef GTEST_ASSERT_GE
#undef ASSERT_NEAR
#undef ASSERT_FLOAT_EQ
#undef ASSERT_DOUBLE_EQ
#undef ASSERT_STREQ
#undef ASSERT_STRNE
#undef ASSERT_STRCASEEQ
#undef ASSERT_STRCASENE
#undef ASSERT_THAT
#undef ASSERT_THROW
#undef ASSERT_ANY_THROW
#undef ASSERT_NO_THROW
#define ASSERT_TRUE(condition) VEXARION_TIDY_ASSERT(static_cast<bool>(condition))
#define ASSERT_FALSE(condition) VEXARION_TIDY_ASSERT(!static_cast<bool>(condition))
#define GTEST_ASSERT_EQ(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Equal(a, b))
#define GTEST_ASSERT_NE(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Unequal(a, b))
#define GTEST_ASSERT_LT(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Less(a, b))
#define GTEST_ASSERT_LE(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::LessOrEqual(a, b))
#define GTEST_ASSERT_GT(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Greater(a, b))
#define GTEST_ASSERT_GE(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::GreaterOrEqual(a, b))
#define ASSERT_EQ(a, b) GTEST_ASSERT_EQ(a, b)
#define ASSERT_NE(a, b) GTEST_ASSERT_NE(a, b)
#define ASSERT_LT(a, b) GTEST_ASSERT_LT(a, b)
#define ASSERT_LE(a, b) GTEST_ASSERT_LE(a, b)
#define ASSERT_GT(a, b) GTEST_ASSERT_GT(a, b)
#define ASSERT_GE(a, b) GTEST_ASSERT_GE(a, b)
#define ASSERT_NEAR(a, b, error) VEXARION_TIDY_ASSERT(::vexarion_tidy::Near(a, b, error))
#define ASSERT_FLOAT_EQ(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Equal(a, b))
#define ASSERT_DOUBLE_EQ(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::Equal(a, b))
#define ASSERT_STREQ(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::SameText(a, b, false))
#define ASSERT_STRNE(a, b) VEXARION_TIDY_ASSERT(!::vexarion_tidy::SameText(a, b, false))
#define ASSERT_STRCASEEQ(a, b) VEXARION_TIDY_ASSERT(::vexarion_tidy::SameText(a, b, true))
#define ASSERT_STRCASENE(a, b) VEXARION_TIDY_ASSERT(!::vexarion_tidy::SameText(a, b, true))
#define ASSERT_THAT(value, matcher) VEXARION_TIDY_ASSERT(::vexarion_tidy::Matches(value, matcher))
#define ASSERT_THROW(statement, exception) VEXARION_TIDY_ASSERT(VEXARION_TIDY_THROWS(statement, exception))
#define ASSERT_ANY_THROW(statement) VEXARION_TIDY_ASSERT(VEXARION_TIDY_THROWS_ANY(statement))
#define ASSERT_NO_THROW(statement) VEXARION_TIDY_ASSERT(!VEXARION_TIDY_THROWS_ANY(statement))
