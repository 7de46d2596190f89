/*
 * Stores each link at both ends: the source's element holds the entry under its target, and the
 * target's element holds the source's GUID. Every change has to update both, because removal finds
 * the far end with at(), which throws when it is absent. Serials from one counter give the lists
 * an order that hash maps lack.
 */
#include "model/Links.hpp"

#include <algorithm>

namespace standin {

bool LinkTable::Add(const Link& link)
{
    // A second link for the same pair is refused and the first keeps its flags. The counter may
    // still advance, which only leaves a gap between serials.
    if (!elements[link.source].outgoing.try_emplace(link.target, Entry{link, ++created}).second)
        return false;
    elements[link.target].sources.insert(link.source);
    return true;
}

bool LinkTable::Remove(const API_Guid& source, const API_Guid& target)
{
    const auto ends = elements.find(source);
    if (ends == elements.end() || ends->second.outgoing.erase(target) == 0)
        return false;
    elements.at(target).sources.erase(source);
    return true;
}

void LinkTable::RemoveAllOf(const API_Guid& element)
{
    const auto ends = elements.find(element);
    if (ends == elements.end())
        return;
    // A link from the element to itself leaves its own sources here, so the next loop does not
    // meet it.
    for (const auto& [target, entry] : ends->second.outgoing)
        elements.at(target).sources.erase(element);
    for (const API_Guid& source : ends->second.sources)
        elements.at(source).outgoing.erase(element);
    elements.erase(ends);
}

std::optional<UInt32> LinkTable::Flags(const API_Guid& source, const API_Guid& target) const
{
    const auto ends = elements.find(source);
    if (ends == elements.end())
        return std::nullopt;
    const auto entry = ends->second.outgoing.find(target);
    if (entry == ends->second.outgoing.end())
        return std::nullopt;
    return entry->second.link.flags;
}

std::vector<Link> LinkTable::From(const API_Guid& source) const
{
    std::vector<Entry> entries;
    if (const auto ends = elements.find(source); ends != elements.end())
        for (const auto& [target, entry] : ends->second.outgoing)
            entries.push_back(entry);
    return InCreationOrder(std::move(entries));
}

std::vector<Link> LinkTable::All() const
{
    std::vector<Entry> entries;
    for (const auto& [source, ends] : elements)
        for (const auto& [target, entry] : ends.outgoing)
            entries.push_back(entry);
    return InCreationOrder(std::move(entries));
}

std::vector<Link> LinkTable::InCreationOrder(std::vector<Entry> entries)
{
    // Serials are distinct, so the order does not depend on how the hash maps iterate.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.serial < b.serial; });
    std::vector<Link> links;
    links.reserve(entries.size());
    for (const Entry& entry : entries)
        links.push_back(entry.link);
    return links;
}

} // namespace standin
