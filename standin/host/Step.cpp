/*
 * Answers the add-on's prompts from the current plan and records what it shows. Begin swaps the
 * plan and clears the report, and Report completes it. Addresses given to the start command wait
 * in a log, so they are collected before anything else is recorded as shown.
 */
#include "host/Step.hpp"

#include "shell/Shell.hpp"

namespace standin {

Step::Step()
{
    DG::Headless::SetUser(this);
    Shell::SetOpenHandler([this](const std::string& address) { Show(ShownKind::Opened, address); });
}

Step::~Step()
{
    Shell::SetOpenHandler({});
    DG::Headless::SetUser(nullptr);
}

void Step::Begin(StepPlan next)
{
    // Late addresses belong to the step that ends here. They go into its report, which is then
    // cleared, and not into the next one.
    CollectStartedAddresses();
    plan = std::move(next);
    clicksUsed = 0;
    report = {};
}

StepReport Step::Report()
{
    CollectStartedAddresses();
    report.liveHandles = GS::LiveHandleCount() - handlesBeforeLoading;
    return report;
}

bool Step::Admit(std::string_view operation)
{
    const std::size_t number = ++report.hostCalls;
    if (plan.trace)
        report.calls.emplace_back(operation);
    if (plan.failCall == 0)
        return true;
    // Calls count from 1. With failCall 3, calls 1 and 2 pass and 3 fails; call 4 passes unless
    // failLaterCalls is set.
    return plan.failLaterCalls ? number < plan.failCall : number != plan.failCall;
}

std::optional<API_Coord> Step::NextClick()
{
    if (clicksUsed == plan.clicks.size())
        return std::nullopt;
    return plan.clicks[clicksUsed++];
}

void Step::Show(ShownKind kind, const std::string& text)
{
    CollectStartedAddresses(); // they came first
    report.shown.push_back({kind, text});
}

int Step::AnswerAlert(const std::string& /*title*/, const std::string& text, const std::vector<std::string>& buttons)
{
    Show(ShownKind::Alert, text);
    report.alertButtons = buttons;
    // A single button leaves no choice, so the plan is not asked.
    return buttons.size() > 1 ? plan.answer : 1;
}

void Step::ReadDialog(const std::string& text)
{
    Show(ShownKind::Dialog, text);
}

std::optional<std::string> Step::ChooseFolder(const std::string& /*preset*/)
{
    return plan.folder;
}

void Step::CollectStartedAddresses()
{
    for (std::string& address : start.TakeAddresses())
        report.shown.push_back({ShownKind::Opened, std::move(address)});
}

} // namespace standin
