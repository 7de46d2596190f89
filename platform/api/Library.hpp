#pragma once

#include "api/Element.hpp"
#include "io/Location.hpp"

#include <algorithm>
#include <string_view>

enum class ParameterKind : Int32 { Real, RealArray, Text };

/// One parameter of a library part. A parameter list is a handle of these and owns their array handles.
struct API_AddParType {
    std::array<char, 32> name{};
    ParameterKind kind = ParameterKind::Real;
    double real = 0;
    std::array<char16_t, 256> text{}; ///< zero-terminated
    Int32 rows = 0;
    Int32 columns = 0;
    GSHandle values = nullptr; ///< double, row after row

    std::string_view Name() const { return {name.begin(), std::find(name.begin(), name.end(), '\0')}; }
};

struct API_LibPartRecord {
    std::array<char, 128> identifier{}; ///< zero-terminated
    UInt32 index = 0;
    IO::Location* location = nullptr; ///< attached by a search; the caller deletes it
};

struct API_LibGlobalEntry {
    API_Guid guid;
    GSHandle parameters = nullptr;
};

/// The caller disposes of every entry's parameter list and kills the handle.
struct API_LibGlobalSettings {
    GSHandle entries = nullptr; ///< API_LibGlobalEntry
};

struct API_ParameterOwner {
    API_Guid guid;
    UInt32 libraryIndex = 0;
    ElementType type = ElementType::None;
};

struct API_OpenedParameters {
    GSHandle parameters = nullptr; ///< the caller disposes of it
};
