// Links and observers. Reading does not ask whether an element exists: its links outlast it while its deletion is
// reported.

#include "host/Operations.hpp"

namespace standin {
namespace {

GSErrCode AddLink(Application& app, const API_Guid& source, const API_Guid& target, UInt32 flags)
{
    // Both ends are tested before the link is stored, so a missing element gives APIERR_BADID and
    // APIERR_LINKEXIST is left for a link that could not be added.
    if (!app.project.Exists(source) || !app.project.Exists(target))
        return APIERR_BADID;
    return app.project.links.Add({source, target, flags}) ? NoError : APIERR_LINKEXIST;
}

GSErrCode RemoveLink(Application& app, const API_Guid& source, const API_Guid& target)
{
    // There is no test for the elements, so a missing element and a missing link give the same
    // code.
    return app.project.links.Remove(source, target) ? NoError : APIERR_LINKNOTEXIST;
}

GSErrCode GetLinks(Application& app, const API_Guid& source, GS::Array<API_Guid>* targets)
{
    // Old content is dropped first. A source without links gives an empty array and NoError, not
    // an error.
    targets->clear();
    for (const Link& link : app.project.links.From(source))
        targets->push_back(link.target);
    return NoError;
}

GSErrCode GetLinkFlags(Application& app, const API_Guid& source, const API_Guid& target, UInt32* flags)
{
    // The optional is tested, not the value: a link with flags 0 is found and reports 0. On
    // failure the caller's flags stay untouched.
    const std::optional<UInt32> found = app.project.links.Flags(source, target);
    if (!found)
        return APIERR_LINKNOTEXIST;
    *flags = *found;
    return NoError;
}

GSErrCode AttachObserver(Application& app, const API_Guid& guid, UInt32 /*flags*/)
{
    // Attaching needs an existing element, unlike the reading above. Attaching again returns
    // NoError as well.
    if (!app.project.Exists(guid))
        return APIERR_BADID;
    app.editor.observed.insert(guid);
    return NoError;
}

} // namespace

void ServeLinkOperations(API_FunctionTable& table)
{
    Serve<AddLink>(table.Element_Link, "Element_Link");
    Serve<RemoveLink>(table.Element_Unlink, "Element_Unlink");
    Serve<GetLinks>(table.Element_GetLinks, "Element_GetLinks");
    Serve<GetLinkFlags>(table.Element_GetLinkFlags, "Element_GetLinkFlags");
    Serve<AttachObserver>(table.Element_AttachObserver, "Element_AttachObserver");
}

} // namespace standin
