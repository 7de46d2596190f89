#include "gs/Resources.hpp"

#include <algorithm>

namespace {

/// Removes the first line from the text and returns it without its line end.
std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // A checkout on Windows may have changed the line ends.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string Unescape(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char escaped = value[++i];
        if (escaped == 'r')
            text += '\r';
        else if (escaped == 'n')
            text += '\n';
        else
            text += escaped;
    }
    return text;
}

} // namespace

std::optional<std::string_view> GS::FindResource(GSResModule module, std::string_view name)
{
    if (module == nullptr)
        return std::nullopt;
    for (const ResourceFile& file : module->files)
        if (file.name == name)
            return file.content;
    return std::nullopt;
}

std::optional<std::string> GS::FindResourceValue(GSResModule module, std::string_view name, std::string_view key)
{
    std::string_view rest = FindResource(module, name).value_or(std::string_view());
    while (!rest.empty()) {
        const std::string_view line = TakeLine(rest);
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos && line.substr(0, blank) == key)
            return Unescape(line.substr(blank + 1));
    }
    return std::nullopt;
}

bool RSGetIndString_ParamAdapter(GS::UniString* text, Int32 list, Int32 item, GSResModule module)
{
    const auto value = GS::FindResourceValue(module, "strings/" + std::to_string(list) + ".txt", std::to_string(item));
    if (!value || text == nullptr)
        return false;
    *text = GS::UniString(*value);
    return true;
}
