#pragma once

#include "gs/Types.hpp"
#include "model/GuidHash.hpp"

#include <optional>
#include <vector>

namespace standin {

struct Link {
    API_Guid source;
    API_Guid target;
    UInt32 flags = 0;
};

/// Directed links, one per ordered pair. Only All() costs more as the project grows.
class LinkTable {
public:
    /// False when the pair is linked already.
    bool Add(const Link& link);
    /// False when the pair is not linked.
    bool Remove(const API_Guid& source, const API_Guid& target);
    /// Removes the element's links in both directions.
    void RemoveAllOf(const API_Guid& element);

    std::optional<UInt32> Flags(const API_Guid& source, const API_Guid& target) const;
    /// Both list in creation order.
    std::vector<Link> From(const API_Guid& source) const;
    std::vector<Link> All() const;

private:
    struct Entry {
        Link link;
        std::size_t serial = 0;
    };
    struct Ends {
        GuidMap<Entry> outgoing; ///< by target
        GuidSet sources;
    };

    static std::vector<Link> InCreationOrder(std::vector<Entry> entries);

    GuidMap<Ends> elements;
    std::size_t created = 0;
};

} // namespace standin
