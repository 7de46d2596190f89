#pragma once

#include "api/Element.hpp"

double TruncateTo4Decimals(double value);

/// True for an upright, straight wall. Otherwise the user is told why it can have no tiles.
bool AcceptWallShape(const API_WallType& wall);
