/*
 * Writes a recording as indented JSON. The overloads of Write each put one value into the shared
 * rapidjson writer and call each other for nested values, while Member puts a key in front. The
 * type of a field chooses the overload, so a new kind of value needs its own. The writer streams,
 * so calls must follow the order of the output and each start needs its matching end.
 */
#include "output/ResultJson.hpp"

#include "output/Text.hpp"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace standin {
namespace {

class ResultWriter {
public:
    ResultWriter()
    {
        json.SetIndent(' ', 2);
        // Rows of numbers stay on one line this way; objects inside an array still break into
        // lines.
        json.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    }

    std::string Format(const Recording& recording)
    {
        json.StartObject();
        Member("steps", recording.steps);
        json.Key("snapshots");
        WriteByName(recording.snapshots);
        json.EndObject();
        return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
    }

private:
    template <typename Value>
    void Member(std::string_view key, const Value& value)
    {
        // Inside an object the writer takes every other value as a key, so a key can go through
        // the overload for text.
        Write(key);
        Write(value);
    }

    template <typename List>
    void WriteList(const List& items)
    {
        json.StartArray();
        for (const auto& item : items)
            Write(item);
        json.EndArray();
    }

    // The name becomes the key and is not repeated in the value. Names should be unique within the
    // list: the writer does not check, and would write the same key twice.
    template <typename Item>
    void WriteByName(const std::vector<Item>& items)
    {
        json.StartObject();
        for (const Item& item : items)
            Member(item.name, item);
        json.EndObject();
    }

    template <typename Value>
    void Write(const std::optional<Value>& value)
    {
        // An absent value is written as null, so its key is present in every case.
        if (value)
            Write(*value);
        else
            json.Null();
    }

    template <typename Item>
    void Write(const std::vector<Item>& items)
    {
        WriteList(items);
    }
    template <typename Item>
    void Write(const std::array<Item, 2>& items)
    {
        WriteList(items);
    }
    void Write(std::span<const double> items) { WriteList(items); }
    void Write(std::string_view text) { json.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); }
    // A plain char pointer would land here, because its conversion to bool beats the one to
    // string_view. Text must therefore arrive as a string or string_view.
    void Write(bool value) { json.Bool(value); }
    void Write(int value) { json.Int(value); }
    void Write(std::size_t value) { json.Uint64(value); }

    void Write(double value)
    {
        // JSON has no NaN or infinity. By default the writer refuses them and would leave the key
        // without a value.
        if (std::isfinite(value))
            json.Double(value);
        else
            json.Null();
    }

    void Write(const Shown& shown)
    {
        json.StartObject();
        Member("kind", KindName(shown.kind));
        Member("text", shown.text);
        json.EndObject();
    }

    void Write(const StepReport& step)
    {
        json.StartObject();
        Member("host_calls", step.hostCalls);
        Member("seconds", step.seconds);
        Member("live_handles", step.liveHandles);
        Member("shown", step.shown);
        json.EndObject();
    }

    void Write(const Parameter& parameter)
    {
        // A number and a text are written as such, and everything else as rows. At least one
        // column is assumed, since with zero the loop in WriteRows would never get shorter.
        if (parameter.kind == ParameterKind::Real)
            Write(parameter.real);
        else if (parameter.kind == ParameterKind::Text)
            Write(parameter.text);
        else
            WriteRows(parameter.values, static_cast<std::size_t>(std::max(parameter.columns, 1)));
    }

    void WriteRows(std::span<const double> values, std::size_t columns)
    {
        json.StartArray();
        // Cuts the flat list into rows: six values in three columns become two rows of three. A
        // rest shorter than a row is not written, and an empty list gives an empty array.
        for (; values.size() >= columns; values = values.subspan(columns))
            Write(values.first(columns));
        json.EndArray();
    }

    void Write(const RecordedTile& tile)
    {
        const API_ObjectType& fields = tile.object.fields;
        json.StartObject();
        Member("id", tile.id);
        Member("base", tile.base);
        Member("part", tile.object.partName);
        Member("story", int{tile.object.header.story});
        Member("position", std::array{fields.position.x, fields.position.y});
        Member("angle", fields.angle);
        Member("level", fields.level);
        json.Key("params");
        WriteByName(tile.object.parameters);
        json.EndObject();
    }

    // A link is a plain array of source, target and flags, so the position alone tells what each
    // entry means.
    void Write(const RecordedLink& link)
    {
        json.StartArray();
        Write(link.source);
        Write(link.target);
        // Called directly, because an unsigned value would fit several overloads of Write equally
        // well and not compile.
        json.Uint(link.flags);
        json.EndArray();
    }

    void Write(DG::Headless::LabelPlace place)
    {
        // A row without a label place gets null; a place that is neither None nor Right counts as
        // below.
        if (place == DG::Headless::LabelPlace::None)
            json.Null();
        else
            json.String(place == DG::Headless::LabelPlace::Right ? "right" : "below");
    }

    void Write(const DG::Headless::RowView& row)
    {
        json.StartObject();
        Member("text", row.text);
        Member("enabled", row.enabled);
        Member("button", row.button);
        Member("label", row.label);
        json.EndObject();
    }

    void Write(const DG::Headless::PaletteView& palette)
    {
        json.StartObject();
        Member("visible", palette.visible);
        Member("rows", palette.rows);
        json.EndObject();
    }

    void Write(const Snapshot& snapshot)
    {
        json.StartObject();
        Member("tiles", snapshot.tiles);
        Member("links", snapshot.links);
        Member("palette", snapshot.palette);
        Member("libraries", snapshot.libraries);
        Member("texturesPath", snapshot.texturesPath);
        json.EndObject();
    }

    // Must stay above the writer, which refers to it: members are built in this order and
    // destroyed in reverse.
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> json{buffer};
};

} // namespace

std::string FormatResult(const Recording& recording)
{
    return ResultWriter().Format(recording);
}

} // namespace standin
