#include "shell/Shell.hpp"

#include "gs/UniString.hpp"

#include <utility>

namespace {

std::function<void(const std::string&)> openHandler;

} // namespace

void* ShellExecuteW(HWND /*window*/, const WCHAR* verb, const WCHAR* file, const WCHAR* /*parameters*/,
                    const WCHAR* /*directory*/, int /*showCommand*/)
{
    if (openHandler && file != nullptr && verb != nullptr && std::u16string_view(verb) == u"open")
        openHandler(GS::UniString(std::u16string_view(file)).ToCStr());
    return nullptr;
}

void Shell::SetOpenHandler(std::function<void(const std::string&)> handler)
{
    openHandler = std::move(handler);
}
