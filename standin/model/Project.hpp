#pragma once

#include "model/Elements.hpp"
#include "model/Links.hpp"
#include "model/Object.hpp"
#include "walls/WallPlan.hpp"

#include <set>

namespace standin {

/// The elements of the building and the links between them. It sends no events.
class Project {
public:
    explicit Project(Stories projectStories) : stories(std::move(projectStories)) {}

    API_Guid Add(const Drawn& element);
    /// Gives the object its GUID and serial number.
    API_Guid Add(Object object);
    void Change(const API_Guid& guid, const Drawn& element);
    /// Removes this element alone: its links and a wall's openings are left to the caller.
    void Remove(const API_Guid& guid);

    bool Exists(const API_Guid& guid) const;
    /// Null when there is no such element.
    const Drawn* FindDrawn(const API_Guid& guid) const;
    const Object* FindObject(const API_Guid& guid) const;
    Object* FindObject(const API_Guid& guid);
    template <typename Kind>
    const Kind* Find(const API_Guid& guid) const
    {
        return std::get_if<Kind>(FindDrawn(guid));
    }
    /// The element as an add-on sees it.
    std::optional<API_Element> Record(const API_Guid& guid) const;

    /// Both list in creation order.
    std::vector<const Object*> Objects() const;
    std::vector<API_Guid> OpeningsOf(const API_Guid& wall) const;

    /// For both the wall must exist.
    WallShape Shape(const API_Guid& wall) const { return walls.Shape(wall); }
    std::vector<Body> Solid(const API_Guid& wall) const;

    /// Nothing when there is no such story.
    std::optional<double> StoryLevel(int story) const;

    const Stories stories;
    LinkTable links;

private:
    API_Guid NextGuid();
    void DetachFromOwner(const API_Guid& guid);

    GuidMap<Drawn> drawn;
    GuidMap<Object> objects;
    GuidMap<std::set<API_Guid>> openings; ///< by wall
    WallPlan walls;
    std::uint64_t guidCount = 0;
    int objectCount = 0;
};

} // namespace standin
