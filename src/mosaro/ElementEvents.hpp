#pragma once

#include "api/Element.hpp"

/// Keeps the tiles in step with the model. The host calls it for observed elements and for new walls and openings.
/// Always returns 0.
GSErrCode ElementEventHandler(const API_ElementNotification* notification);
