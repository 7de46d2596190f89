#pragma once

/// A point or vector in the plan, in metres.
struct API_Coord {
    double x = 0;
    double y = 0;

    bool operator==(const API_Coord&) const = default;
};

struct API_Coord3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The segment from c1 to c2.
struct API_Sector {
    API_Coord c1;
    API_Coord c2;
};

struct API_Box {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
