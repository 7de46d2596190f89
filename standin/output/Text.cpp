#include "output/Text.hpp"

namespace standin {

std::string OneLine(std::string_view text)
{
    std::string line;
    for (const char character : text) {
        if (static_cast<unsigned char>(character) >= ' ')
            line += character;
        else if (!line.ends_with(' '))
            line += ' ';
    }
    return line;
}

std::string_view KindName(ShownKind kind)
{
    switch (kind) {
    case ShownKind::Alert:
        return "alert";
    case ShownKind::Report:
        return "report";
    case ShownKind::Dialog:
        return "dialog";
    case ShownKind::Opened:
        return "opened";
    }
    return {};
}

} // namespace standin
