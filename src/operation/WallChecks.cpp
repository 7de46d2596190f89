/*
 * Decides whether a wall's shape allows tiles, and shows a message when it does not.
 */
#include "operation/WallChecks.hpp"

#include "geometry2d/Geometry2D.hpp"
#include "host/Messages.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr double kLargestStraightArc = 1e-5;

bool IsUpright(double slant)
{
    // Both values are cut to four decimals, so the right angle becomes 1.5707. A slant of 1.57075
    // passes and one of 1.5709 does not.
    return TruncateTo4Decimals(slant) == TruncateTo4Decimals(std::numbers::pi / 2);
}

} // namespace

double TruncateTo4Decimals(double value)
{
    return TruncateToInt32(value * 10000) / 10000.0;
}

bool AcceptWallShape(const API_WallType& wall)
{
    if (!IsUpright(wall.slant[0]) || !IsUpright(wall.slant[1])) {
        ShowMessage(Message::SlantedWall);
        return false;
    }
    if (std::abs(wall.arcAngle) > kLargestStraightArc) {
        ShowMessage(Message::CurvedWall);
        return false;
    }
    return true;
}
