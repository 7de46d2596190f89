/*
 * Reads and writes the records of a parameter list in place, finding them by a linear search for
 * the name. Reads stop at the first match, while writes go on through the list. Array values live
 * in a handle of their own, which is resized to fit before the copy.
 */
#include "operation/Parameters.hpp"

#include <algorithm>

constexpr Int32 kReallocationFlags = 2;

double ReadRealParameter(GSHandle parameters, std::string_view name)
{
    for (const API_AddParType& parameter : GS::HandleItems<API_AddParType>(parameters))
        if (parameter.Name() == name)
            return parameter.real;
    // A caller cannot tell a missing name from a stored 0.
    return 0;
}

std::span<const double> ReadArrayParameter(GSHandle parameters, std::string_view name)
{
    for (const API_AddParType& parameter : GS::HandleItems<API_AddParType>(parameters))
        if (parameter.Name() == name)
            return GS::HandleItems<const double>(parameter.values);
    return {};
}

void WriteRealParameter(GSHandle parameters, std::string_view name, double value)
{
    for (API_AddParType& parameter : GS::HandleItems<API_AddParType>(parameters))
        if (parameter.Name() == name)
            parameter.real = value;
}

void WriteArrayParameter(GSHandle parameters, std::string_view name, std::span<const double> values,
                         std::size_t columns)
{
    // The number of columns must not be 0. Seven values in three columns make two rows, so six are
    // stored and the seventh is dropped.
    const std::size_t rows = values.size() / columns;
    const std::span<const double> stored = values.first(rows * columns);
    for (API_AddParType& parameter : GS::HandleItems<API_AddParType>(parameters)) {
        if (parameter.Name() != name)
            continue;
        GSHandle resized = BMReallocHandle(parameter.values, stored.size_bytes(), kReallocationFlags, 0);
        if (resized == nullptr)
            continue;
        // Resizing may move the data, so the values passed in must not point into this same array.
        parameter.values = resized;
        parameter.rows = static_cast<Int32>(rows);
        parameter.columns = static_cast<Int32>(columns);
        std::copy(stored.begin(), stored.end(), GS::HandleItems<double>(resized).begin());
    }
}
