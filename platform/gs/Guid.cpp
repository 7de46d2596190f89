#include "gs/Guid.hpp"

#include <charconv>

namespace GS {

Guid::Guid(std::string_view text) noexcept
{
    constexpr std::string_view kPattern = "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    if (text.size() != kPattern.size())
        return;

    API_Guid parsed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] != 'x') {
            if (text[i] != kPattern[i])
                return;
            continue;
        }
        unsigned digit = 0;
        if (std::from_chars(&text[i], &text[i] + 1, digit, 16).ec != std::errc{})
            return;
        parsed.high = parsed.high << 4U | parsed.low >> 60U;
        parsed.low = parsed.low << 4U | digit;
    }
    value = parsed;
}

std::uint16_t Guid::GetHashValue() const noexcept
{
    const std::uint64_t bits = value.high ^ value.low;
    return static_cast<std::uint16_t>(bits ^ bits >> 16U ^ bits >> 32U ^ bits >> 48U);
}

} // namespace GS
