/*
 * Decides whether an address may go to the shell. The text is split at its first "://"; the part
 * before it must be a web scheme, the part after it must start with a host, and the whole must be
 * free of forbidden characters.
 */
#include "update/WebAddress.hpp"

#include <algorithm>

namespace {

using Text = std::u16string_view;

constexpr Text kSchemeEnd = u"://";
/// A quote can end the address on the browser's command line, and backslashes can make it a file's path.
constexpr Text kShellCharacters = u"\"\\";
constexpr Text kWideBlanks = u"\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
                             u"\u2028\u2029\u202F\u205F\u3000";

bool IsBlankOrControl(char16_t unit)
{
    constexpr char16_t kDelete = 0x7F;
    constexpr char16_t kNoBreakSpace = 0xA0;
    // The second range takes in delete, the control characters from 0x80 to 0x9F and the no-break
    // space.
    return unit <= u' ' || (unit >= kDelete && unit <= kNoBreakSpace) || kWideBlanks.find(unit) != Text::npos;
}

bool IsWebScheme(Text scheme)
{
    std::u16string lower(scheme);
    for (char16_t& unit : lower) {
        if (unit >= u'A' && unit <= u'Z')
            unit += u'a' - u'A';
    }
    return lower == u"http" || lower == u"https";
}

bool StartsWithHost(Text afterScheme)
{
    Text authority = afterScheme.substr(0, afterScheme.find_first_of(u"/?#"));
    // What precedes the last @ is user data: "me@x@host:80" leaves "host:80", whereas "me@:80"
    // leaves only a port and is refused.
    if (const std::size_t userEnd = authority.rfind(u'@'); userEnd != Text::npos)
        authority.remove_prefix(userEnd + 1);
    return !authority.empty() && authority.front() != u':';
}

} // namespace

bool IsWebAddress(const GS::UniString& address)
{
    const Text text = address.Utf16();
    const std::size_t schemeEnd = text.find(kSchemeEnd);
    // The test for npos must come first, since npos + 3 would wrap round to 2.
    return schemeEnd != Text::npos && IsWebScheme(text.substr(0, schemeEnd)) &&
           StartsWithHost(text.substr(schemeEnd + kSchemeEnd.size())) &&
           text.find_first_of(kShellCharacters) == Text::npos &&
           std::none_of(text.begin(), text.end(), IsBlankOrControl);
}
