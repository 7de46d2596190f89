#pragma once

#include "host/Application.hpp"

namespace standin {

// Each fills its share of the table.
void ServeFrameOperations(API_FunctionTable& table);
void ServeElementOperations(API_FunctionTable& table);
void ServeLinkOperations(API_FunctionTable& table);
void ServeModel3DOperations(API_FunctionTable& table);
void ServeLibraryOperations(API_FunctionTable& table);
void ServeDispatchers(API_FunctionTable& table);

/// An operation that only releases memory succeeds whatever the step's plan says.
enum class Failure { Possible, Never };

/// Puts an operation into its slot, counted under its name and given the application as its first argument.
template <auto Operation, Failure failure = Failure::Possible, typename... Arguments>
void Serve(GSErrCode (*&slot)(Arguments...), std::string_view name)
{
    static const std::string_view countedName = name;
    slot = [](Arguments... arguments) -> GSErrCode {
        Application& app = Application::Current();
        if (!app.step.Admit(countedName) && failure == Failure::Possible)
            return APIERR_GENERAL;
        return Operation(app, arguments...);
    };
}

} // namespace standin
