// Text to number and back, as the cells and the report use them.

#include <gtest/gtest.h>

#include <optional>

#include "form/number_text.h"
#include "tests/support/case_name.h"

namespace kelmora {
namespace {

// Checks StrToInt against a table of texts, each paired with the number it must give or with
// nothing when it must throw ConvertError. One parameterised test takes both paths, and a last
// test checks the error's base class.
struct ConvertCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;  // nothing: conversion fails
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConvertCase; failures then print the row's name.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

const ConvertCase ConvertCases[] = {
    {"Empty", "", std::nullopt},
    {"OneBlank", " ", std::nullopt},
    {"Blanks", "   ", std::nullopt},
    {"Digits", "12", 12},
    {"LeadingBlanksSkipped", "  12", 12},
    {"BlankBetweenDigits", "1 2", std::nullopt},
    {"LeadingZeros", "007", 7},
    {"ThreeNines", "999", 999},
    {"Zero", "0", 0},
    // The cells' callers strip trailing blanks first; here they are an error.
    {"TrailingBlank", "12 ", std::nullopt},
    {"Sign", "-5", std::nullopt},
    {"Plus", "+5", std::nullopt},
    {"Letter", "12a", std::nullopt},
    {"Tab", "\t12", std::nullopt},
    {"Max", "2147483647", 2147483647},
    {"Overflow", "2147483648", std::nullopt},
    {"ArabicIndicDigit", "\xd9\xa3", std::nullopt},
};

class StrToIntTest : public ::testing::TestWithParam<ConvertCase> { };

TEST_P(StrToIntTest, ConvertsOrFailsWithMessage)
{
    const ConvertCase& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero, so the "Zero" row takes this
    // branch too.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    // Caught by hand because the message is checked as well as the type; it must quote the text
    // unchanged, so "12 " keeps its blank inside the quotes.
    try {
        StrToInt(c.text);
        FAIL() << "no error for '" << c.text << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(
            std::string(e.what()), "'" + std::string(c.text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest, ::testing::ValuesIn(ConvertCases), testing::CaseName());

TEST(ConvertErrorTest, IsARuntimeError) { EXPECT_THROW(StrToInt(""), std::runtime_error); }

}  // namespace
}  // namespace kelmora
