#include "host/Application.hpp"

namespace standin {
namespace {

Application* current = nullptr;

/// Checks before the first member is built, since the members take over the dialogs and the shell.
const HostOptions& RequireOnlyHost(const HostOptions& options)
{
    if (current != nullptr)
        throw HostError("another host is running");
    return options;
}

} // namespace

Application::Application(const HostOptions& options) : addOn(RequireOnlyHost(options)), project(options.stories)
{
    current = this;
}

Application::~Application()
{
    current = nullptr;
}

Application& Application::Current()
{
    if (current == nullptr)
        throw HostError("no host is running");
    return *current;
}

} // namespace standin
