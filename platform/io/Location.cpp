#include "io/Location.hpp"

namespace IO {

constexpr char16_t kSeparator = u'/';

Location::Location(const GS::UniString& text)
{
    std::u16string_view units = text.Utf16();
    while (units.size() > 1 && units.back() == kSeparator)
        units.remove_suffix(1);
    path = GS::UniString(units);
}

void Location::DeleteLastLocalName()
{
    const std::u16string_view units = path.Utf16();
    const std::size_t separator = units.rfind(kSeparator);
    *this =
        separator == std::u16string_view::npos ? Location() : Location(GS::UniString(units.substr(0, separator + 1)));
}

void Location::AppendToLocal(const Name& name)
{
    const bool needsSeparator = !path.Utf16().empty() && path.Utf16().back() != kSeparator;
    path = path + (needsSeparator ? "/" : "") + name.text;
}

} // namespace IO
