/*
 * Ties host memory to C++ scopes: constructors fetch a memo or a wall's relations, and destructors
 * give them back through the matching Dispose call. A failed read is remembered in a flag instead
 * of thrown. The free functions below return or fill plain records and keep no handle.
 */
#include "host/Owners.hpp"

#include <algorithm>

ParameterList::~ParameterList()
{
    if (handle != nullptr)
        HostApi_Dispose_AddPars(&handle);
}

// The memo is declared before the flag in the class, so it is already constructed when the flag's
// initializer fills it. Keep that order.
ElementMemo::ElementMemo(const API_Guid& guid, UInt32 memoMask)
    : read(HostApi_Element_GetMemo(guid, &memo, memoMask) == NoError)
{
}

ElementMemo::~ElementMemo()
{
    // Runs after a failed read too, so that parts filled before the failure are also released.
    HostApi_Dispose_ElementMemo(&memo);
}

WallRelations::WallRelations(const API_Guid& wall)
    : read(HostApi_Element_GetRelations(wall, ElementType::Wall, &relation, nullptr) == NoError)
{
}

WallRelations::~WallRelations()
{
    HostApi_Dispose_Relations(&relation);
}

std::span<const API_WallConnection> WallRelations::Connections(std::size_t list) const
{
    const API_ConnectionList& connections = relation.connections.at(list);
    if (!read || connections.count <= 0)
        return {};
    const auto entries = GS::HandleItems<const API_WallConnection>(connections.entries);
    // Takes the smaller of the handle's size and the stated count: with 3 entries and a count of 5
    // the span has 3. It points into the handle and must not outlive this object.
    return entries.first(std::min(entries.size(), static_cast<std::size_t>(connections.count)));
}

GS::Array<API_Guid> WallRelations::ConnectedWalls() const
{
    GS::Array<API_Guid> walls;
    for (std::size_t list = 0; list < relation.connections.size(); ++list)
        for (const API_WallConnection& connection : Connections(list))
            walls.push_back(connection.guid);
    return walls;
}

std::optional<API_Element> ReadElement(const API_Guid& guid)
{
    API_Element element;
    element.header.guid = guid;
    if (HostApi_Element_Get(&element, 0) != NoError)
        return std::nullopt;
    return element;
}

GSErrCode ReadSelection(GS::Array<API_Neig>& items)
{
    API_SelectionRecord selection;
    // Holds a reference to the field, so it releases whatever handle the call below has put there.
    const HandleOwner polygon(selection.polygon);
    return HostApi_Selection_Get(&selection, &items, true, true, 0);
}
