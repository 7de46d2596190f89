// Reading elements; creating, changing and deleting objects; the object tool's default.

#include "host/Handles.hpp"
#include "host/Operations.hpp"

namespace standin {
namespace {

// Index 0 of both arrays is a filler, so points count from 1, and each ring is closed by a copy of
// its first point. Rings of 4 and 3 points take indices 1 to 5 and 6 to 9, and ringEnds becomes
// {0, 5, 9}. A ring must not be empty, because at(0) would throw.
void FillPolygon(const Slab& slab, API_ElementMemo& memo)
{
    std::vector<API_Coord> coords(1);
    std::vector<Int32> ringEnds{0};
    std::vector<API_ArcRecord> arcs;
    for (const std::vector<SlabPoint>& ring : slab.rings) {
        for (const SlabPoint& point : ring) {
            const auto index = static_cast<Int32>(coords.size());
            coords.push_back({point.x, point.y});
            // The arc of a ring's last point ends at index + 1 as well, which is the closing copy.
            if (point.arc != 0)
                arcs.push_back({index, index + 1, point.arc});
        }
        // Taken before the closing point is added, so the size is that point's index.
        ringEnds.push_back(static_cast<Int32>(coords.size()));
        coords.push_back({ring.at(0).x, ring.at(0).y});
    }
    memo.coords = ToHandle(coords);
    memo.ringEnds = ToHandle(ringEnds);
    memo.arcs = ToHandle(arcs);
}

API_ConnectionList ToConnectionList(const std::vector<API_Guid>& walls)
{
    std::vector<API_WallConnection> entries;
    entries.reserve(walls.size());
    for (const API_Guid& wall : walls)
        entries.push_back({wall});
    return {ToHandle(entries), static_cast<Int32>(entries.size())};
}

// Copies just the marked fields. The GUID and the type are not among them, so a change cannot turn
// an object into another one.
void TakeMaskedFields(const API_Element& source, const API_ElementMask& mask, Object& object)
{
    const auto take = [](bool marked, auto& field, const auto& value) {
        if (marked)
            field = value;
    };
    take(mask.story, object.header.story, source.header.story);
    take(mask.position, object.fields.position, source.object.position);
    take(mask.angle, object.fields.angle, source.object.angle);
    take(mask.level, object.fields.level, source.object.level);
    take(mask.sizeA, object.fields.sizeA, source.object.sizeA);
    take(mask.sizeB, object.fields.sizeB, source.object.sizeB);
    take(mask.libraryIndex, object.fields.libraryIndex, source.object.libraryIndex);
}

/// Checks the object's story and part, and gives it its part's name and the memo's parameters if there is a memo.
GSErrCode Complete(const Application& app, Object& object, const API_ElementMemo* memo)
{
    const PartLibrary::Entry* entry = app.library.Find(object.fields.libraryIndex);
    if (entry == nullptr || !app.project.StoryLevel(object.header.story))
        return APIERR_BADINDEX;
    // From here on the object is altered, though the parameters may still be refused. A caller
    // that must not keep a half-completed object passes a copy, as Apply does.
    object.partName = entry->part.name;
    // Without a memo the object keeps the parameters it has, even if its part has changed.
    if (memo == nullptr)
        return NoError;
    std::optional<std::vector<Parameter>> parameters = FromParameterList(memo->parameters);
    if (!parameters)
        return APIERR_BADPARS;
    object.parameters = std::move(*parameters);
    return NoError;
}

/// Changes all that is asked for, or nothing.
GSErrCode Apply(const Application& app, const API_Element& source, const API_ElementMask& mask,
                const API_ElementMemo* memo, Object& object)
{
    Object changed = object;
    TakeMaskedFields(source, mask, changed);
    const GSErrCode result = Complete(app, changed, memo);
    if (result == NoError)
        object = std::move(changed);
    return result;
}

// The GUID in the header is the input; on success the whole element is overwritten, and on failure
// it is left alone.
GSErrCode Get(Application& app, API_Element* element, UInt32 /*mask*/)
{
    const std::optional<API_Element> record = app.project.Record(element->header.guid);
    if (!record)
        return APIERR_BADID;
    *element = *record;
    return NoError;
}

// Starts from an empty memo and fills only what the mask asks for and the element has: a polygon
// for a slab, parameters for an object. For a wall the memo stays empty and the call still
// succeeds. Handles that the memo held before are overwritten, not released, so dispose of them
// first.
GSErrCode GetMemo(Application& app, const API_Guid& guid, API_ElementMemo* memo, UInt32 memoMask)
{
    if (!app.project.Exists(guid))
        return APIERR_BADID;
    *memo = {};
    if (const Slab* slab = app.project.Find<Slab>(guid); slab != nullptr && (memoMask & kMemoPolygon) != 0)
        FillPolygon(*slab, *memo);
    if (const Object* object = app.project.FindObject(guid); object != nullptr && (memoMask & kMemoParameters) != 0)
        memo->parameters = ToParameterList(object->parameters);
    return NoError;
}

GSErrCode GetRelations(Application& app, const API_Guid& guid, ElementType type, API_WallRelation* relation,
                       const void* /*reserved*/)
{
    if (!app.project.Exists(guid))
        return APIERR_BADID;
    if (type != ElementType::Wall || app.project.Find<Wall>(guid) == nullptr)
        return APIERR_BADELEMENTTYPE;
    const WallShape shape = app.project.Shape(guid);
    const auto& corners = shape.outline;
    // The same layout as in FillPolygon: a filler, four corners and the first corner again, which
    // makes six entries and contourEnds {0, 5}.
    const std::vector<API_Coord> outline{API_Coord{}, corners[0], corners[1], corners[2], corners[3], corners[0]};
    relation->outline = ToHandle(outline);
    relation->contourEnds = ToHandle(std::vector<Int32>{0, static_cast<Int32>(outline.size()) - 1});
    // Writes one list for each group of connections in the shape, without a bounds check, so the
    // relation needs room for them all.
    std::transform(shape.connections.begin(), shape.connections.end(), relation->connections.begin(), ToConnectionList);
    return NoError;
}

// Fills in the object's fields only; the header stays as the caller set it. The memo may be null
// when the parameters are not wanted.
GSErrCode GetDefaults(Application& app, API_Element* element, API_ElementMemo* memo)
{
    if (element->header.type != ElementType::Object)
        return APIERR_BADELEMENTTYPE;
    element->object = app.objectDefault.fields;
    if (memo != nullptr)
        *memo = {.parameters = ToParameterList(app.objectDefault.parameters)};
    return NoError;
}

// The default is not part of the project, so no undo scope is needed and no event is reported. It
// goes through the same checks as a placed object, and a refused change leaves it as it was.
GSErrCode ChangeDefaults(Application& app, const API_Element& element, const API_ElementMemo& memo,
                         const API_ElementMask& mask)
{
    if (element.header.type != ElementType::Object)
        return APIERR_BADELEMENTTYPE;
    return Apply(app, element, mask, &memo, app.objectDefault);
}

GSErrCode Create(Application& app, API_Element* element, const API_ElementMemo& memo)
{
    if (!app.editor.MayEdit())
        return APIERR_NEEDSUNDOSCOPE;
    if (element->header.type != ElementType::Object)
        return APIERR_BADELEMENTTYPE;
    // Story, part and parameters are checked before the object is added, so a refused one never
    // reaches the project.
    Object object{.header = element->header, .fields = element->object};
    if (const GSErrCode result = Complete(app, object, &memo); result != NoError)
        return result;
    element->header.guid = app.project.Add(std::move(object));
    // Comes after Add, because ReportCreation reads the record from the project. The caller's
    // header has the new GUID by then.
    app.editor.ReportCreation(element->header.guid);
    return NoError;
}

GSErrCode Change(Application& app, const API_Element& element, const API_ElementMask& mask, const API_ElementMemo& memo,
                 UInt32 memoMask, bool /*withDelete*/)
{
    if (!app.editor.MayEdit())
        return APIERR_NEEDSUNDOSCOPE;
    // Taken before Apply, since the event carries the element as it was. It also tells an unknown
    // GUID from an element that exists but is not an object.
    const std::optional<API_Element> previous = app.project.Record(element.header.guid);
    if (!previous)
        return APIERR_BADID;
    Object* object = app.project.FindObject(element.header.guid);
    if (object == nullptr)
        return APIERR_BADELEMENTTYPE;
    const GSErrCode result = Apply(app, element, mask, (memoMask & kMemoParameters) != 0 ? &memo : nullptr, *object);
    if (result == NoError)
        app.editor.ReportChange(*previous);
    return result;
}

// Checks all GUIDs before deleting the first, so an unknown one leaves the project untouched. The
// second check also skips a GUID that is listed twice; without it Editor::Delete would throw on
// the missing record.
GSErrCode Delete(Application& app, const GS::Array<API_Guid>& guids)
{
    if (!app.editor.MayEdit())
        return APIERR_NEEDSUNDOSCOPE;
    const auto exists = [&](const API_Guid& guid) { return app.project.Exists(guid); };
    if (!std::all_of(guids.begin(), guids.end(), exists))
        return APIERR_BADID;
    for (const API_Guid& guid : guids)
        if (exists(guid)) // an opening may have gone with its wall
            app.editor.Delete(guid);
    return NoError;
}

// Releases what GetMemo or GetDefaults put into the memo. Either may have filled only some of the
// handles.
GSErrCode DisposeOfMemo(Application& /*app*/, API_ElementMemo* memo)
{
    BMKillHandle(&memo->coords);
    BMKillHandle(&memo->ringEnds);
    BMKillHandle(&memo->arcs);
    KillParameterList(&memo->parameters);
    return NoError;
}

// Releases the outline and each connection list, then empties the relation so that no released
// handle stays in it.
GSErrCode DisposeOfRelations(Application& /*app*/, API_WallRelation* relation)
{
    BMKillHandle(&relation->outline);
    BMKillHandle(&relation->contourEnds);
    for (API_ConnectionList& list : relation->connections)
        BMKillHandle(&list.entries);
    *relation = {};
    return NoError;
}

} // namespace

void ServeElementOperations(API_FunctionTable& table)
{
    Serve<Get>(table.Element_Get, "Element_Get");
    Serve<GetMemo>(table.Element_GetMemo, "Element_GetMemo");
    Serve<GetRelations>(table.Element_GetRelations, "Element_GetRelations");
    Serve<GetDefaults>(table.Element_GetDefaults, "Element_GetDefaults");
    Serve<ChangeDefaults>(table.Element_ChangeDefaults, "Element_ChangeDefaults");
    Serve<Create>(table.Element_Create, "Element_Create");
    Serve<Change>(table.Element_Change, "Element_Change");
    Serve<Delete>(table.Element_Delete, "Element_Delete");
    Serve<DisposeOfMemo, Failure::Never>(table.Dispose_ElementMemo, "Dispose_ElementMemo");
    Serve<DisposeOfRelations, Failure::Never>(table.Dispose_Relations, "Dispose_Relations");
}

} // namespace standin
