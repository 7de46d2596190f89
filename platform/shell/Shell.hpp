#pragma once

#ifdef _WIN32

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

#else

#include <functional>
#include <string>

using HWND = void*;
using WCHAR = char16_t;

/// Opens nothing: for the verb "open" it tells the host's handler the address. It knows no other verb.
void* ShellExecuteW(HWND window, const WCHAR* verb, const WCHAR* file, const WCHAR* parameters, const WCHAR* directory,
                    int showCommand);

namespace Shell {

/// For the host: who is told of each opened address (UTF-8).
void SetOpenHandler(std::function<void(const std::string&)> handler);

} // namespace Shell

#endif
