/*
 * Makes text fit for a single line of output and gives the shown kinds their names. OneLine works
 * on UTF-16 units and puts at most one space in place of a run of unprintable ones, so a line
 * break of two characters becomes one space.
 */
#include "output/Text.hpp"

#include "gs/UniString.hpp"

namespace standin {
namespace {

/// Terminals obey both ranges of control characters, and XML forbids the last two units.
bool IsPrintable(char16_t unit)
{
    return (unit >= u' ' && unit <= u'~') || (unit >= u'\u00A0' && unit <= u'\uFFFD');
}

} // namespace

std::string OneLine(std::string_view text)
{
    const GS::UniString whole(text);
    std::u16string line;
    for (const char16_t unit : whole.Utf16()) {
        if (IsPrintable(unit))
            line += unit;
        else if (!line.ends_with(u' '))
            line += u' ';
    }
    return GS::UniString(line).ToCStr();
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
