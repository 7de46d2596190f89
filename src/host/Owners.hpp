#pragma once

#include "host/HostApi.hpp"

#include <optional>

/// Base of the owners of host memory, which are neither copied nor moved.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

/// Kills the handle that a record holds when the scope ends.
class HandleOwner : NonCopyable {
public:
    explicit HandleOwner(GSHandle& owned) : handle(owned) {}
    ~HandleOwner() { BMKillHandle(&handle); }

private:
    GSHandle& handle;
};

/// A parameter list that the host filled.
class ParameterList : NonCopyable {
public:
    explicit ParameterList(GSHandle owned = nullptr) : handle(owned) {}
    ~ParameterList();

    GSHandle handle;
};

/// An element's memo; false when it could not be read.
class ElementMemo : NonCopyable {
public:
    ElementMemo(const API_Guid& guid, UInt32 memoMask);
    ~ElementMemo();

    explicit operator bool() const { return read; }
    const API_ElementMemo& Get() const { return memo; }

private:
    API_ElementMemo memo;
    bool read;
};

/// A wall's outline and connection lists; false, and empty, when they could not be read.
class WallRelations : NonCopyable {
public:
    explicit WallRelations(const API_Guid& wall);
    ~WallRelations();

    explicit operator bool() const { return read; }
    const API_WallRelation& Get() const { return relation; }

    /// The entries of one connection list, 0 to 4.
    std::span<const API_WallConnection> Connections(std::size_t list) const;
    /// The walls of all five lists in order; a wall that stands in two lists comes twice.
    GS::Array<API_Guid> ConnectedWalls() const;

private:
    API_WallRelation relation;
    bool read;
};

/// The element's record, or nothing when the host cannot read it.
std::optional<API_Element> ReadElement(const API_Guid& guid);

/// The editable selection. Returns the host's code, APIERR_NOSEL when nothing is selected.
GSErrCode ReadSelection(GS::Array<API_Neig>& items);
