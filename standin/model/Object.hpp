#pragma once

#include "api/Library.hpp"

#include <string>
#include <vector>

namespace standin {

struct Parameter {
    std::string name;
    ParameterKind kind = ParameterKind::Real;
    double real = 0;
    std::string text;
    Int32 rows = 0;
    Int32 columns = 0;
    std::vector<double> values;
};

/// A placed library part.
struct Object {
    API_ElementHeader header;
    API_ObjectType fields;
    std::vector<Parameter> parameters;
    int serial = 0;       ///< from 1 in creation order, never reused
    std::string partName; ///< the "name" in its library part's description
};

} // namespace standin
