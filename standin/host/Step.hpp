#pragma once

#include "host/Host.hpp"
#include "host/StartCommand.hpp"

namespace standin {

/// Plays the user by the current step's plan and writes the step's report. While it lives, it is the user of the
/// dialog library and of the shell.
class Step : private DG::Headless::User {
public:
    Step();
    ~Step() override;
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    void Begin(StepPlan next);
    StepReport Report();

    /// Counts a host operation. False when the plan makes it fail.
    bool Admit(std::string_view operation);
    /// Nothing when the user gives up.
    std::optional<API_Coord> NextClick();
    void Show(ShownKind kind, const std::string& text);

    StepReport report;

private:
    int AnswerAlert(const std::string& title, const std::string& text,
                    const std::vector<std::string>& buttons) override;
    void ReadDialog(const std::string& text) override;
    std::optional<std::string> ChooseFolder(const std::string& preset) override;
    void CollectStartedAddresses();

    StepPlan plan;
    std::size_t clicksUsed = 0;
    std::size_t handlesBeforeLoading = GS::LiveHandleCount();
    StartCommand start;
};

} // namespace standin
