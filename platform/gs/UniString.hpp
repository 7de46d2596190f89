#pragma once

#include <string>
#include <string_view>

namespace GS {

/// UTF-16 text. Narrow text is UTF-8; a malformed sequence becomes U+FFFD.
class UniString {
public:
    UniString() = default;
    UniString(const char* utf8) : UniString(std::string_view(utf8)) {}
    explicit UniString(std::string_view utf8);
    explicit UniString(std::u16string_view utf16) : units(utf16) {}

    /// The whole text as UTF-8.
    std::string ToCStr() const;
    const std::u16string& Utf16() const { return units; }

    bool operator==(const UniString&) const = default;
    friend UniString operator+(UniString left, const UniString& right);

private:
    std::u16string units;
};

} // namespace GS
