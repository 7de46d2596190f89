/*
 * Checks the text returned for single error codes, and that the 1024 codes from 0x81060000 to
 * 0x810603FF have exactly 73 different names.
 */
#include "wallmodel/ErrorNames.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ErrorNames, KnownCodesHaveTheirNameAndAllOthersNone)
{
    const std::pair<UInt32, const char*> cases[] = {
        {0, "???"},
        {0x81060001, "APIERR_GENERAL"},
        {0x81060004, "???"},
        {0x810600CE, "APIERR_NOSEL - The selection was empty!"},
        {0x8106012C, "???"},
        {0x8106012E, "APIERR_DELETED"},
        {0x81060387, "APIERR_NOTSUPPORTED"},
        {0x810603EA, "APIERR_MISSINGDEF"},
        {0x810603EB, "???"},
        {0xFFFFFFFF, "???"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(GetAPIErrorName(static_cast<GSErrCode>(code)), name);

    // A set counts a name once even if several codes share it. The text for unnamed codes is taken
    // out before counting.
    std::set<std::string> names;
    for (UInt32 code = 0x81060000; code < 0x81060400; ++code)
        names.insert(GetAPIErrorName(static_cast<GSErrCode>(code)));
    names.erase("???");
    EXPECT_EQ(names.size(), 73U);
}

} // namespace
