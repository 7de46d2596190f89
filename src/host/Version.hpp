#pragma once

constexpr const char* kVersionMajor = "3";
constexpr const char* kVersionMinor = "7";
constexpr const char* kVersionPatch = "1";
constexpr const char* kVersionBuild = "81";
constexpr const char* kVersionDate = "2023-11-13";

/// The maker's web site, without a path. MOSARO_WEB_HOST is a build setting.
constexpr const char* kWebSite = "https://" MOSARO_WEB_HOST;
