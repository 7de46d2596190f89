#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

/// The identity of an element or a library part; all zero is the null GUID.
struct API_Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool operator==(const API_Guid&) const = default;
    auto operator<=>(const API_Guid&) const = default;
};

namespace GS {

class Guid {
public:
    Guid() = default;
    explicit Guid(const API_Guid& guid) : value(guid) {}
    /// Reads "{8-4-4-4-12 hexadecimal digits}"; any other text gives the null GUID.
    explicit Guid(std::string_view text) noexcept;

    const API_Guid& ToApiGuid() const { return value; }
    std::uint16_t GetHashValue() const noexcept;
    bool operator==(const Guid&) const = default;

private:
    API_Guid value;
};

} // namespace GS
