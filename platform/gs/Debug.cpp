#include "gs/Debug.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::function<void(std::string_view)> debugSink;

} // namespace

void DBPrintf(const char* format, ...) noexcept
{
    if (!debugSink)
        return;

    char* text = nullptr;
    va_list arguments;
    va_start(arguments, format);
    const int length = vasprintf(&text, format, arguments);
    va_end(arguments);
    if (length < 0)
        return;
    debugSink({text, static_cast<std::size_t>(length)});
    std::free(text);
}

void GS::SetDebugSink(std::function<void(std::string_view)> sink)
{
    debugSink = std::move(sink);
}
