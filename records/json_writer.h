#pragma once

// The records written straight out as JSON text with RapidJSON's writer, field by field: no tree
// of values in between. Each double in the shortest form that reads back as the same double
// (std::to_chars); where the C++ library has no to_chars for doubles (Emscripten's), RapidJSON's
// Grisu2, whose at most 17 digits read back as the same double too, though its last may differ.
// A figure that is not a number is null.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace velmoran::records {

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
        if (!std::isfinite(value)) {
            writer_.Null();
            return;
        }
#if defined(__cpp_lib_to_chars)
        std::array<char, 32> digits;
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        writer_.RawValue(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()), rapidjson::kNumberType);
#else
        writer_.Double(value);
#endif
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

}  // namespace velmoran::records
