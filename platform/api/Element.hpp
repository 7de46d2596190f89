#pragma once

#include "api/Coord.hpp"
#include "gs/Guid.hpp"
#include "gs/Memory.hpp"

#include <array>

/// An Opening belongs to another element, its owner.
enum class ElementType : Int32 { None = 0, Wall = 1, Object = 6, Slab = 8, Roof = 9, Opening = 74 };

struct API_ElementHeader {
    ElementType type = ElementType::None;
    UInt32 variation = 0;
    API_Guid guid;
    std::int16_t story = 0;
    bool drawnAsFloor = false;
};

struct API_WallType {
    API_Coord begin; ///< of the reference line
    API_Coord end;
    double thickness = 0;
    double side1Distance = 0; ///< from the reference line to the face of side 1
    double height = 0;
    double bottomOffset = 0; ///< above the home story
    std::array<double, 2> slant{};
    double arcAngle = 0;
    bool flipped = false;
};

struct API_SlabType {
    double level = 0;
    double offset = 0;
};

struct API_OpeningType {
    API_Guid owner;
};

struct API_ObjectType {
    API_Coord position;
    double angle = 0;
    double level = 0; ///< above the home story
    double sizeA = 0;
    double sizeB = 0;
    UInt32 libraryIndex = 0;
    bool mirrored = false;
};

/// Only the part that belongs to the header's type is filled.
struct API_Element {
    API_ElementHeader header;
    API_WallType wall;
    API_SlabType slab;
    API_OpeningType opening;
    API_ObjectType object;
};

/// Marks the fields of an object that a change takes over.
struct API_ElementMask {
    bool story = false;
    bool position = false;
    bool angle = false;
    bool level = false;
    bool sizeA = false;
    bool sizeB = false;
    bool libraryIndex = false;
};

/// The edge between two coordinate entries is an arc; a positive angle runs counter-clockwise.
struct API_ArcRecord {
    Int32 beginIndex = 0;
    Int32 endIndex = 0;
    double angle = 0;
};

constexpr UInt32 kMemoPolygon = 1;
constexpr UInt32 kMemoParameters = 4;

/// An element's data of variable size.
struct API_ElementMemo {
    GSHandle coords = nullptr;     ///< API_Coord from index 1; each ring ends with its first point again
    GSHandle ringEnds = nullptr;   ///< Int32: 0, then the last index of each ring
    GSHandle arcs = nullptr;       ///< API_ArcRecord
    GSHandle parameters = nullptr; ///< API_AddParType
};

struct API_WallConnection {
    API_Guid guid;
};

struct API_ConnectionList {
    GSHandle entries = nullptr; ///< API_WallConnection
    Int32 count = 0;
};

struct API_WallRelation {
    GSHandle outline = nullptr;     ///< API_Coord from index 1, closed like a memo's ring
    GSHandle contourEnds = nullptr; ///< Int32: 0, then the last index of each contour
    /// Corners at the begin, corners at the end, walls that it ends on, walls that end on it, crossings.
    std::array<API_ConnectionList, 5> connections{};
};

/// The host may send other codes as well.
enum class ElementEvent : Int32 { Created = 1, Copied = 2, Changed = 3, Edited = 4, Deleted = 5, Refreshed = 12 };

struct API_ElementNotification {
    ElementEvent event{};
    API_ElementHeader header;
};

struct API_ToolItem {
    ElementType type = ElementType::None;
    UInt32 variation = 0;
};

struct API_StoryEntry {
    double level = 0;
};

struct API_StoryList {
    std::int16_t firstStory = 0;
    GSHandle entries = nullptr; ///< API_StoryEntry, lowest first; the caller kills it
};
