// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gearing/json_tree.h"

#include <gtest/gtest.h>

namespace {

using gearing::JsonValue;

// Parses short texts and checks the tree that comes back: numbers stay as their source text,
// strings are decoded, and members keep the file's order while Member finds them by key. The
// second test checks that nesting is cut off at kMaxJsonDepth.
TEST(ParseJson, KeepsNumbersAsWrittenAndMembersInOrder) {
    const auto tree = gearing::ParseJson(
        R"({"b": [172.5, -0.10, 18446744073709551616, 9223372036854775807], "a": {"x": null},)"
        R"( "c": "\u00e9\n", "d": true})");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->type, JsonValue::Type::Object);
    ASSERT_EQ(tree->members.size(), 4U);
    EXPECT_EQ(tree->members[0].key, "b");
    EXPECT_EQ(tree->members[1].key, "a");
    const JsonValue& numbers = *tree->Member("b");
    ASSERT_EQ(numbers.items.size(), 4U);
    EXPECT_EQ(numbers.items[0].text, "172.5");
    EXPECT_EQ(numbers.items[1].text, "-0.10");
    // This is 2^64, one more than an unsigned 64-bit integer holds; it survives because the text
    // is kept.
    EXPECT_EQ(numbers.items[2].text, "18446744073709551616");
    EXPECT_EQ(numbers.items[3].text, "9223372036854775807");
    EXPECT_EQ(tree->Member("a")->Member("x")->type, JsonValue::Type::Null);
    EXPECT_EQ(tree->Member("c")->text, "\u00e9\n");
    EXPECT_TRUE(tree->Member("d")->boolean);
    EXPECT_EQ(tree->Member("e"), nullptr);
}

TEST(ParseJson, DepthIsBoundedNotTheStack) {
    // Exactly the permitted depth, properly closed, must still parse.
    const std::string deepest(gearing::kMaxJsonDepth, '[');
    EXPECT_TRUE(gearing::ParseJson(deepest + std::string(gearing::kMaxJsonDepth, ']')));
    // A mebibyte of openings stops at the first one too many.
    const auto refused = gearing::ParseJson(std::string(1 << 20, '['));
    ASSERT_FALSE(refused);
    // Offsets count from 0, so the first bracket beyond the limit is at kMaxJsonDepth.
    EXPECT_EQ(refused.error(),
              (gearing::JsonSyntaxFault{gearing::JsonSyntax::TooDeep, gearing::kMaxJsonDepth}));
}

} // namespace
