#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict access to JSON that anybody may have written. Every failure is a SceneError that says where it lies.
namespace standin {

/// A value with its place in the scene. It points into the document.
class Field {
public:
    Field(const rapidjson::Value& json, std::string where) : value(&json), place(std::move(where)) {}

    [[noreturn]] void Refuse(std::string_view problem) const;

    bool IsNull() const { return value->IsNull(); }
    bool IsNumber() const { return value->IsNumber(); }
    bool Boolean() const;
    /// At most 1e7 from zero.
    double Number() const;
    double Positive() const;
    int Integer(int least, int most) const;
    /// Valid UTF-8 without a zero byte.
    std::string Text() const;
    std::vector<Field> Items() const;
    /// The items of a list of `least` to `most` entries; `form` tells the writer what it should look like.
    std::vector<Field> Tuple(std::size_t least, std::size_t most, std::string_view form) const;

    /// The same value under another name.
    Field At(std::string where) const { return {*value, std::move(where)}; }

private:
    friend class Fields;

    const rapidjson::Value* value;
    std::string place;
};

/// The members of an object. It keeps track of those that nobody asked for.
class Fields {
public:
    explicit Fields(Field field);

    std::optional<Field> Optional(std::string_view key);
    Field Required(std::string_view key);
    /// Refuses a member, given or not.
    [[noreturn]] void Refuse(std::string_view key, std::string_view problem) const;
    /// Refuses any member that was not asked for.
    void Finish() const;

private:
    Field Member(std::string_view key, const rapidjson::Value& value) const;

    Field object;
    std::vector<const rapidjson::Value*> taken;
};

} // namespace standin
