/*
 * Turns a host error code into its name. The names lie in arrays of consecutive codes, and a table
 * pairs each array with the code of its first entry. The lookup finds the run that holds the code
 * and uses the distance from the run's start as the index.
 */
#include "wallmodel/ErrorNames.hpp"

#include <array>
#include <span>

namespace {

// In this and the following arrays the position of a name is its code: one inserted or removed in
// the middle shifts the names after it.
constexpr std::array kGeneralErrors{"APIERR_GENERAL", "APIERR_MEMFULL", "APIERR_CANCEL"};
constexpr std::array kArgumentErrors{
    "APIERR_BADID",       "APIERR_BADINDEX",  "APIERR_BADNAME",        "APIERR_BADPARS",         "APIERR_BADPOLY",
    "APIERR_BADDATABASE", "APIERR_BADWINDOW", "APIERR_BADKEYCODE",     "APIERR_BADPLATFORMSIGN", "APIERR_BADPLANE",
    "APIERR_BADUSERID",   "APIERR_BADVALUE",  "APIERR_BADELEMENTTYPE", "APIERR_IRREGULARPOLY"};
// This run covers 0x810600C9 to 0x810600D3. The codes from there up to the start of kStateErrors
// at 0x810600DC have no name, so the two arrays cannot be joined.
constexpr std::array kMissingErrors{"APIERR_NO3D",
                                    "APIERR_NOMORE",
                                    "APIERR_NOPLAN",
                                    "APIERR_NOLIB",
                                    "APIERR_NOLIBSECT",
                                    "APIERR_NOSEL - The selection was empty!",
                                    "APIERR_NOTEDITABLE",
                                    "APIERR_NOTSUBTYPEOF",
                                    "APIERR_NOTEQUALMAIN",
                                    "APIERR_NOTEQUALREVISION",
                                    "APIERR_NOTEAMWORKPROJECT"};
constexpr std::array kStateErrors{"APIERR_NOUSERDATA",   "APIERR_MOREUSER",       "APIERR_LINKEXIST",
                                  "APIERR_LINKNOTEXIST", "APIERR_WINDEXIST",      "APIERR_WINDNOTEXIST",
                                  "APIERR_UNDOEMPTY",    "APIERR_REFERENCEEXIST", "APIERR_NAMEALREADYUSED"};
constexpr std::array kAccessErrors{"APIERR_ATTREXIST",
                                   "APIERR_DELETED",
                                   "APIERR_LOCKEDLAY",
                                   "APIERR_HIDDENLAY",
                                   "APIERR_INVALFLOOR",
                                   "APIERR_NOTMINE",
                                   "APIERR_NOACCESSRIGHT",
                                   "APIERR_BADPROPERTYFORELEM",
                                   "APIERR_BADCLASSIFICATIONFORELEM"};
constexpr std::array kModuleErrors{"APIERR_MODULNOTINSTALLED", "APIERR_MODULCMDMINE", "APIERR_MODULCMDNOTSUPPORTED",
                                   "APIERR_MODULCMDVERSNOTSUPPORTED", "APIERR_NOMODULEDATA"};
constexpr std::array kParagraphErrors{"APIERR_PAROVERLAP", "APIERR_PARMISSING", "APIERR_PAROVERFLOW",
                                      "APIERR_PARIMPLICIT"};
constexpr std::array kTextRunErrors{"APIERR_RUNOVERLAP", "APIERR_RUNMISSING", "APIERR_RUNOVERFLOW",
                                    "APIERR_RUNIMPLICIT", "APIERR_RUNPROTECTED"};
constexpr std::array kLineEndErrors{"APIERR_EOLOVERLAP"};
constexpr std::array kTabErrors{"APIERR_TABOVERLAP"};
constexpr std::array kCallErrors{"APIERR_NOTINIT",       "APIERR_NESTING",       "APIERR_NOTSUPPORTED",
                                 "APIERR_REFUSEDCMD",    "APIERR_REFUSEDPAR",    "APIERR_READONLY",
                                 "APIERR_SERVICEFAILED", "APIERR_COMMANDFAILED", "APIERR_NEEDSUNDOSCOPE"};
constexpr std::array kDefinitionErrors{"APIERR_MISSINGCODE", "APIERR_MISSINGDEF"};

/// Consecutive codes and their names.
struct ErrorRun {
    UInt32 firstCode;
    // A view only: the array behind it has to live as long as the table, which the constants above
    // do.
    std::span<const char* const> names;
};

// The runs do not overlap, so their order does not affect the result. A name added at the end of
// an array must not reach the next run's first code.
constexpr std::array kErrorRuns{
    ErrorRun{0x81060001, kGeneralErrors},   ErrorRun{0x81060065, kArgumentErrors},
    ErrorRun{0x810600C9, kMissingErrors},   ErrorRun{0x810600DC, kStateErrors},
    ErrorRun{0x8106012D, kAccessErrors},    ErrorRun{0x81060191, kModuleErrors},
    ErrorRun{0x810601F5, kParagraphErrors}, ErrorRun{0x810601FE, kTextRunErrors},
    ErrorRun{0x81060208, kLineEndErrors},   ErrorRun{0x81060212, kTabErrors},
    ErrorRun{0x81060385, kCallErrors},      ErrorRun{0x810603E9, kDefinitionErrors},
};

} // namespace

const char* GetAPIErrorName(GSErrCode code) noexcept
{
    // The codes have their top bit set. As unsigned values they compare correctly with firstCode.
    const auto value = static_cast<UInt32>(code);
    // The lower bound is tested first because the unsigned difference would wrap below it.
    // 0x810600CE lies 5 after 0x810600C9 and gives the sixth name there, the one for an empty
    // selection; 0x81060004 lies 3 after the first run's start, past its three names, and matches
    // nothing.
    for (const ErrorRun& run : kErrorRuns)
        if (value >= run.firstCode && value - run.firstCode < run.names.size())
            return run.names[value - run.firstCode];
    return "???";
}
