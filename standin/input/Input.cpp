/*
 * Reads whole files into memory and turns JSON text into a RapidJSON document. ParseJson first
 * deals with the byte-order mark and zero bytes, then lets the reader send its events through
 * DocumentBuilder, which checks depth, converts numbers and passes everything on to the document.
 * Failures leave as InputError, and those of syntax carry a line number.
 */
#include "input/Input.hpp"

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

namespace standin {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Stands between the parser and the document. It bounds the parser's recursion, and it converts numbers itself,
/// because RapidJSON's conversion either loses the last digit or is unsafe for extreme exponents.
class DocumentBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentBuilder> {
public:
    explicit DocumentBuilder(rapidjson::Document& target) : document(target) {}

    bool Null() { return document.Null(); }
    bool Bool(bool value) { return document.Bool(value); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return document.String(text, length, copy); }
    bool StartObject() { return Descend() && document.StartObject(); }
    bool StartArray() { return Descend() && document.StartArray(); }
    bool EndObject(rapidjson::SizeType count) { return Ascend() && document.EndObject(count); }
    bool EndArray(rapidjson::SizeType count) { return Ascend() && document.EndArray(count); }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/)
    {
        // A number that no double can hold leaves this untouched, and is refused where its field is known.
        double number = std::numeric_limits<double>::infinity();
        // On a result out of range from_chars does not write to number, so 1e400 reaches the
        // document as infinity.
        std::from_chars(text, text + length, number);
        return document.Double(number);
    }

private:
    // Returning false makes the reader stop with kParseErrorTermination. Level 32 is still
    // accepted and level 33 is not.
    bool Descend() { return ++depth <= kMaxDepth; }
    bool Ascend() { return --depth >= 0; }

    rapidjson::Document& document;
    int depth = 0;
};

[[noreturn]] void RefuseSyntax(std::string_view text, std::size_t offset, std::string_view problem)
{
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw InputError(fmt::format("line {}: malformed JSON: {}", line, problem));
}

} // namespace

std::string ReadFile(const std::filesystem::path& path)
{
    // unique_ptr does not call fclose on a null pointer, so a failed open needs no case of its
    // own.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string text;
    std::array<char, BUFSIZ> block{};
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        text.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    if (!file || std::ferror(file.get()))
        throw InputError("cannot be read: " + std::generic_category().message(errno));
    return text;
}

rapidjson::Document ParseJson(std::string_view text)
{
    // The mark is not JSON, and the reader would refuse it. It holds no line break, so cutting it
    // off leaves the line numbers right.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // The parser would take a zero byte for the end of the file.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        RefuseSyntax(text, zero, "A zero byte.");

    // Populate returns the document and not the outcome, so the lambda leaves the outcome here.
    // Populate takes over the parsed root only when the lambda returns true.
    rapidjson::ParseResult result;
    auto parse = [&](rapidjson::Document& target) {
        // The second flag sends numbers to RawNumber as text. The first makes the reader refuse
        // invalid UTF-8.
        constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream stream(text.data(), text.size());
        DocumentBuilder builder(target);
        result = rapidjson::Reader().Parse<kFlags>(stream, builder);
        return !result.IsError();
    };
    rapidjson::Document document;
    document.Populate(parse);
    // Only the depth check ever makes the builder return false, so this code can mean nothing
    // else.
    if (result.Code() == rapidjson::kParseErrorTermination)
        RefuseSyntax(text, result.Offset(), "Nested too deeply.");
    if (result.IsError())
        RefuseSyntax(text, result.Offset(), rapidjson::GetParseError_En(result.Code()));
    return document;
}

} // namespace standin
