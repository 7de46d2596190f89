#pragma once

#include <cstdint>

using Int32 = std::int32_t;
using UInt32 = std::uint32_t;

/// The result of a host operation: 0, or one of api/Errors.hpp.
using GSErrCode = Int32;
constexpr GSErrCode NoError = 0;

namespace GS {

struct ResourceModule;

/// A four-character code, most significant byte first.
constexpr UInt32 FourCC(const char (&text)[5])
{
    return UInt32(text[0]) << 24U | UInt32(text[1]) << 16U | UInt32(text[2]) << 8U | UInt32(text[3]);
}

} // namespace GS

/// The resources built into an add-on (gs/Resources.hpp).
using GSResModule = const GS::ResourceModule*;
