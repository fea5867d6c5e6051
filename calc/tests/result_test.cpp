// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/result.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Checks a result type that holds either a value or a reason for failure. Two small functions that
// can fail supply the results, one with a text and one with no value at all; further tests cover
// equal value and reason types and a move-only value.
enum class Reason { Empty, TooLong };

calc::Result<std::string, Reason> FirstWord(const std::string& text) {
    if (text.empty()) {
        return calc::Failure{Reason::Empty};
    }
    if (text.size() > 10) {
        return calc::Failure{Reason::TooLong};
    }
    // With no blank in the text, find gives npos and substr takes the whole text.
    return text.substr(0, text.find(' '));
}

calc::Result<void, Reason> Check(int length) {
    if (length > 10) {
        return calc::Failure{Reason::TooLong};
    }
    // Empty braces mean success, as there is no value to give.
    return {};
}

TEST(Result, HoldsTheValueOrTheReasonNeverBoth) {
    const auto word = FirstWord("vingt dents");
    ASSERT_FALSE(word); // eleven characters
    EXPECT_EQ(word.error(), Reason::TooLong);

    const auto short_word = FirstWord("deux mots");
    ASSERT_TRUE(short_word);
    EXPECT_EQ(*short_word, "deux");
    EXPECT_EQ(short_word->size(), 4u);

    EXPECT_EQ(FirstWord("").error(), Reason::Empty);
}

TEST(Result, KeepsAValueAndAReasonOfTheSameTypeApart) {
    const calc::Result<int, int> value = 3;
    // Only the Failure wrapper marks this 3 as a reason; both types are int.
    const calc::Result<int, int> reason = calc::Failure{3};
    EXPECT_TRUE(value);
    EXPECT_FALSE(reason);
    EXPECT_EQ(*value, 3);
    EXPECT_EQ(reason.error(), 3);
}

TEST(Result, MovesAValueThatCannotBeCopied) {
    calc::Result<std::unique_ptr<int>, Reason> owned = std::make_unique<int>(52);
    // Moving the result makes the dereference give an rvalue, which unique_ptr needs, as it cannot
    // be copied.
    const std::unique_ptr<int> taken = *std::move(owned);
    EXPECT_EQ(*taken, 52);
}

TEST(Result, OfNothingSaysOnlyWhetherItFailed) {
    EXPECT_TRUE(Check(3));
    ASSERT_FALSE(Check(11));
    EXPECT_EQ(Check(11).error(), Reason::TooLong);
}

} // namespace
