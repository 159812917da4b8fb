#pragma once

// The page's answers written straight out as JSON text with RapidJSON's writer, field by field:
// no tree of values in between. Each double is written (Grisu2) in at most 17 digits that read
// back as the very same double the command line writes, though the 17th may differ from its
// text; a figure that is not a number is null.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace velmoran::web {

class JsonWriter {
public:
    JsonWriter() : writer_(buffer_) {}

    void StartObject() { writer_.StartObject(); }
    void EndObject() { writer_.EndObject(); }
    void StartArray() { writer_.StartArray(); }
    void EndArray() { writer_.EndArray(); }
    void Key(const char* key) { writer_.Key(key); }

    void Null() { writer_.Null(); }
    void Value(bool value) { writer_.Bool(value); }
    void Value(std::int32_t value) { writer_.Int(value); }
    void Value(std::int64_t value) { writer_.Int64(value); }
    void Value(std::uint64_t value) { writer_.Uint64(value); }
    void Value(double value)
    {
        if (std::isfinite(value))
            writer_.Double(value);
        else
            writer_.Null();
    }
    void Value(const std::optional<double>& value)
    {
        if (value)
            Value(*value);
        else
            Null();
    }
    void Value(const char* text) { writer_.String(text); }
    void Value(const std::string& text)
    {
        writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    // One field of the object being written.
    template <typename T>
    void Field(const char* key, const T& value)
    {
        Key(key);
        Value(value);
    }

    std::string Text() const { return {buffer_.GetString(), buffer_.GetSize()}; }

private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

}  // namespace velmoran::web
