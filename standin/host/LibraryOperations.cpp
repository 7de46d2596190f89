// Library parts and their parameter lists.

#include "gs/Resources.hpp"
#include "host/Handles.hpp"
#include "host/Operations.hpp"

namespace standin {
namespace {

// Adds the add-on's embedded library parts to the library. Only a missing module is an error; a
// module without parts still gives NoError.
GSErrCode RegisterResourceLibrary(Application& app, const void* /*reserved*/)
{
    const GSResModule module = app.addOn.Resources();
    if (module == nullptr)
        return APIERR_NOLIB;
    for (const GS::ResourceFile& file : module->files)
        if (file.name.ends_with(".gsm"))
            app.library.AddFile(std::string(file.name), file.content);
    return NoError;
}

GSErrCode SearchPart(Application& app, API_LibPartRecord* part, bool /*createIfMissing*/, bool /*onlyPlaceable*/)
{
    // The identifier is cut at its first zero, or taken whole when it fills the field and find()
    // returns npos.
    const std::string_view field(part->identifier.data(), part->identifier.size());
    const UInt32 index = app.library.IndexOf(field.substr(0, field.find('\0')));
    // The index is not tested by itself: an unknown name shows up as a null entry here.
    const PartLibrary::Entry* entry = app.library.Find(index);
    if (entry == nullptr)
        return APIERR_BADNAME;
    part->index = index;
    // The location is allocated for the caller, who has to delete it; no copy of the pointer is
    // kept here.
    part->location = new IO::Location(GS::UniString(entry->file));
    return NoError;
}

// The list is a fresh copy, which the caller releases through Dispose_AddPars. A bad index returns
// before any output is written.
GSErrCode GetPartParameters(Application& app, UInt32 index, double* sizeA, double* sizeB, Int32* count,
                            GSHandle* parameters)
{
    const PartLibrary::Entry* entry = app.library.Find(index);
    if (entry == nullptr)
        return APIERR_BADINDEX;
    *sizeA = entry->part.sizeA;
    *sizeB = entry->part.sizeB;
    *count = static_cast<Int32>(entry->part.parameters.size());
    *parameters = ToParameterList(entry->part.parameters);
    return NoError;
}

GSErrCode DisposeOfParameters(Application& /*app*/, GSHandle* parameters)
{
    // The nested array handles are freed along with the list, which a plain BMKillHandle on it
    // would not do.
    KillParameterList(parameters);
    return NoError;
}

} // namespace

void ServeLibraryOperations(API_FunctionTable& table)
{
    Serve<RegisterResourceLibrary>(table.Register_ResourceLibrary, "Register_ResourceLibrary");
    Serve<SearchPart>(table.LibPart_Search, "LibPart_Search");
    Serve<GetPartParameters>(table.LibPart_GetParams, "LibPart_GetParams");
    Serve<DisposeOfParameters, Failure::Never>(table.Dispose_AddPars, "Dispose_AddPars");
}

} // namespace standin
