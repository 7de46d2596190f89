#include "gs/UniString.hpp"

#include <array>
#include <bit>

namespace GS {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The first code point that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kFirstOfLength{0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t point)
{
    return point >= kHighSurrogates && point < kSurrogatesEnd;
}

/// Takes one code point from the front of the text.
char32_t TakeUtf8(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6U | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool overlong = point < kFirstOfLength[length - 2];
    return overlong || point > kLastCodePoint || IsSurrogate(point) ? kReplacement : point;
}

char32_t TakeUtf16(std::u16string_view& text)
{
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    if (first >= kLowSurrogates || text.empty() || text.front() < kLowSurrogates || text.front() >= kSurrogatesEnd)
        return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    return 0x10000 + ((first - kHighSurrogates) << 10U) + (second - kLowSurrogates);
}

void AppendUtf8(std::string& text, char32_t point)
{
    constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    unsigned following = 0;
    while (following < kFirstOfLength.size() && point >= kFirstOfLength[following])
        ++following;
    text += static_cast<char>(kLeadMarks[following] | point >> (6 * following));
    while (following-- > 0)
        text += static_cast<char>(0x80U | (point >> (6 * following) & 0x3FU));
}

} // namespace

UniString::UniString(std::string_view utf8)
{
    while (!utf8.empty()) {
        const char32_t point = TakeUtf8(utf8);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((point - 0x10000) >> 10U));
            units += static_cast<char16_t>(kLowSurrogates + (point & 0x3FFU));
        }
    }
}

std::string UniString::ToCStr() const
{
    std::string text;
    for (std::u16string_view rest = units; !rest.empty();)
        AppendUtf8(text, TakeUtf16(rest));
    return text;
}

UniString operator+(UniString left, const UniString& right)
{
    left.units += right.units;
    return left;
}

} // namespace GS
