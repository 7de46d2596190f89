/*
 * Feeds replies as text to EvaluateVersionReply, with 3.7.1 as the version to beat, and checks
 * whether an update is reported and from which location. Replies that are cut off, oddly typed or
 * not an object at the root must end in "no update".
 */
#include "update/VersionReply.hpp"

#include <gtest/gtest.h>

namespace {

UpdateCheckResult Evaluate(const std::string& reply)
{
    return EvaluateVersionReply(reply, {3, 7, 1});
}

TEST(VersionReply, TheFirstNumberThatDiffersDecidesAndAnOddOneCountsAsZero)
{
    // The numbers are compared from major to patch: 3.6.9 loses to 3.7.1 at the minor number, so
    // its patch no longer matters. 4294967295 is the largest unsigned 32-bit value and still
    // counts, while 4294967300 does not fit, becomes 0 and loses to 3.
    const std::pair<std::string, bool> cases[] = {
        {R"({"major":3,"minor":7,"patch":2})", true},
        {R"({"major":3,"minor":7,"patch":1})", false},
        {R"({"major":3,"minor":6,"patch":9})", false},
        {R"({"major":2,"minor":99,"patch":99})", false},
        {R"({"major":4,"minor":0,"patch":0})", true},
        {R"({"major":3,"minor":8})", true},
        {R"({"major":4294967295})", true},
        {R"({"major":4294967300})", false},
        {R"({"major":3,"minor":-8})", false},
        {R"({"major":3,"minor":8.0})", false},
        {R"({"major":3,"minor":8e0})", false},
        {R"({"major":3,"minor":"8"})", false},
        {R"({"major":4,"minor":8.5,"patch":null})", true},
        {R"({"major":4,"minor":0.0000000000000001e-2147483639})", true},
        {R"([4,0,0])", false},
        {R"("4.0.0")", false},
    };
    for (const auto& [version, newer] : cases)
        EXPECT_EQ(Evaluate(R"({"version":)" + version + "}").available, newer) << version;
}

TEST(VersionReply, OnlyAWholeRootObjectIsRead)
{
    const std::string newer = R"({"version":{"major":4}})";
    EXPECT_TRUE(Evaluate(newer + "<!-- served in 3 ms -->").available);
    const std::string broken[] = {
        "", "{}", "4", "<html>" + newer, "[" + newer + "]", newer.substr(0, newer.size() - 1)};
    for (const std::string& reply : broken)
        EXPECT_FALSE(Evaluate(reply).available) << reply;
}

TEST(VersionReply, DeepNestingNeedsNoStack)
{
    // A parser that called itself once per bracket could exhaust the stack at this depth.
    const std::string open(500'000, '[');
    const std::string close(open.size(), ']');
    EXPECT_FALSE(Evaluate(open).available);
    EXPECT_TRUE(Evaluate(R"({"changelog":)" + open + close + R"(,"version":{"major":4}})").available);
}

TEST(VersionReply, TheLocationIsAStringUpToItsFirstZero)
{
    // The raw string passes the escapes on as they stand, so it is the reply's reader that turns
    // them into characters.
    EXPECT_EQ(Evaluate(R"({"update_location":"https:\/\/a\/b\u0000c"})").updateLocation, "https://a/b");
    EXPECT_EQ(Evaluate(R"({"update_location":7})").updateLocation, "");
}

} // namespace
