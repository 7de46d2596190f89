/*
 * Gives names to error codes so that callers can return and compare them as GSErrCode. The
 * literals are too large for a signed 32-bit integer, hence the explicit casts. None of them is
 * zero, the value that stands for success.
 */
#pragma once

#include "gs/Types.hpp"

// The host's error codes that the add-on or the stand-in needs by name.
constexpr GSErrCode APIERR_GENERAL = GSErrCode(0x81060001);
constexpr GSErrCode APIERR_MEMFULL = GSErrCode(0x81060002);
constexpr GSErrCode APIERR_CANCEL = GSErrCode(0x81060003);
// The numbering is not contiguous, here going from 0x0003 to 0x0065 in the low half, so compare
// with names and not with ranges.
constexpr GSErrCode APIERR_BADID = GSErrCode(0x81060065);
constexpr GSErrCode APIERR_BADINDEX = GSErrCode(0x81060066);
constexpr GSErrCode APIERR_BADNAME = GSErrCode(0x81060067);
constexpr GSErrCode APIERR_BADPARS = GSErrCode(0x81060068);
constexpr GSErrCode APIERR_BADELEMENTTYPE = GSErrCode(0x81060071);
constexpr GSErrCode APIERR_NO3D = GSErrCode(0x810600C9);
constexpr GSErrCode APIERR_NOLIB = GSErrCode(0x810600CC);
constexpr GSErrCode APIERR_NOSEL = GSErrCode(0x810600CE);
constexpr GSErrCode APIERR_LINKEXIST = GSErrCode(0x810600DE);
constexpr GSErrCode APIERR_LINKNOTEXIST = GSErrCode(0x810600DF);
constexpr GSErrCode APIERR_DELETED = GSErrCode(0x8106012E);
constexpr GSErrCode APIERR_NOTINIT = GSErrCode(0x81060385);
constexpr GSErrCode APIERR_NESTING = GSErrCode(0x81060386);
constexpr GSErrCode APIERR_NOTSUPPORTED = GSErrCode(0x81060387);
constexpr GSErrCode APIERR_REFUSEDCMD = GSErrCode(0x81060388);
constexpr GSErrCode APIERR_NEEDSUNDOSCOPE = GSErrCode(0x8106038D);
