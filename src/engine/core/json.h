#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace zv {

/// Bad data. Its text names the source, the field and what was expected.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only place in a JSON document that knows how it was reached. Every read that does not fit throws `DataError`:
/// `campaign.json: episodes[1].levels[3].time: expected a number, found "soon"`.
class Json {
public:
    /// A file of the `content/` folder.
    static Json Load(std::string_view contentFile);
    static Json Parse(std::string_view text, std::string sourceName);

    /// A member; if there is none the result is a place that does not `exist`, and reading it throws.
    Json operator[](std::string_view member) const;
    bool exists() const { return node_ != nullptr; }
    bool isBool() const;
    bool isInteger() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isRecord() const;

    std::vector<Json> items() const;
    /// In the order they are written.
    std::vector<std::pair<std::string, Json>> members() const;
    /// The value as compact JSON text.
    std::string Dump() const;

    /// Reads `bool`, `int`, `float`, `double`, `std::string`, `Vec2` and `Vec3` (lists), `Color` ("#rrggbb[aa]"), a
    /// named enumeration, a `std::vector` of any of these, or a type with a `void Read(const Json&, T&)` beside it.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    /// Like `As`, but an absent member gives the fallback.
    template <class T>
    T Or(T fallback) const {
        return exists() ? As<T>() : fallback;
    }
    /// Like `As`, into a variable that keeps its value when the member is absent.
    template <class T>
    void ReadIfPresent(T& value) const {
        if (exists()) value = As<T>();
    }

    /// Rejects this place: `Fail("a number above 0")`.
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const void* node, std::string path);

    std::shared_ptr<const Document> document_;
    const void* node_;
    std::string path_;

    friend struct JsonAccess;
};

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Vec3& value);
void Read(const Json& json, Color& value);

namespace detail {
int ReadEnumerator(const Json& json, const EnumTable& table);
}

template <NamedEnum E>
void Read(const Json& json, E& value) {
    value = static_cast<E>(detail::ReadEnumerator(json, detail::TableOf<E>()));
}

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.items()) values.push_back(item.As<T>());
}

/// A text as a JSON literal, quotes included, for writing JSON with `fmt`.
std::string QuoteJson(std::string_view text);

}  // namespace zv
