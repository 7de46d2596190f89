#pragma once

#include "api/Library.hpp"

#include <span>

// Access to a parameter list by name. Every record of exactly that name is written; a missing name is not.

/// The real value of the first such record, or 0.
double ReadRealParameter(GSHandle parameters, std::string_view name);

/// The values of the first such record, row by row, or none. They last until the list is written to or released.
std::span<const double> ReadArrayParameter(GSHandle parameters, std::string_view name);

void WriteRealParameter(GSHandle parameters, std::string_view name, double value);

/// Stores as many whole rows as the values fill. A record whose array cannot be resized stays as it was.
void WriteArrayParameter(GSHandle parameters, std::string_view name, std::span<const double> values,
                         std::size_t columns);
