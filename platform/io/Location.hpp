#pragma once

#include "gs/UniString.hpp"

#include <utility>

namespace IO {

/// The name of one file or folder.
struct Name {
    explicit Name(GS::UniString name) : text(std::move(name)) {}
    GS::UniString text;
};

/// The path of a file or folder, which need not exist. A separator at the end is dropped.
class Location {
public:
    Location() = default;
    explicit Location(const GS::UniString& text);

    void DeleteLastLocalName();
    void AppendToLocal(const Name& name);
    void ToPath(GS::UniString* text) const { *text = path; }
    bool operator==(const Location&) const = default;

private:
    GS::UniString path;
};

} // namespace IO
