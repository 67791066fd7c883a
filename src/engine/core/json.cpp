/*
 * Parses JSON text into one shared tree and hands out light views of it, each made of the tree, a
 * pointer to one node and the path that led there. Indexing, `items` and `members` make further
 * views with longer paths, and the `Read` overloads turn a view into a value. What does not fit
 * ends in `Fail`, which builds its message from the source name, the path and what was found. Each
 * view shares ownership of the tree, so its node pointer stays good while the view lives; nothing
 * changes the tree after parsing.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace zv {

using Node = nlohmann::ordered_json;

struct Json::Document {
    std::string name;
    Node root;
};

// The friend through which the free functions here reach `node_`, which the header keeps as a
// `void` pointer so that it need not include the JSON library.
struct JsonAccess {
    /// An absent place reads as null.
    static const Node& NodeOf(const Json& json) {
        // One shared null stands in for a missing node, so the type tests answer false instead of
        // following a null pointer.
        static const Node kAbsent;
        return json.node_ ? *static_cast<const Node*>(json.node_) : kAbsent;
    }
};

namespace {

/// Deeper documents are refused: they may come from outside, and printing one recurses.
constexpr int kDeepest = 64;

const Node& NodeOf(const Json& json) {
    return JsonAccess::NodeOf(json);
}

std::string Describe(const Json& json) {
    if (!json.exists()) return "nothing";
    if (json.isList()) return "a list";
    return json.isRecord() ? "a record" : json.Dump().substr(0, 60);
}

template <int Count>
void ReadVector(const Json& json, glm::vec<Count, float>& value) {
    // The size is checked before the loop indexes `items`. Each number is then read through its
    // own view, so a bad one is reported with its index, such as `[1]`.
    if (!json.isList() || NodeOf(json).size() != Count) json.Fail(fmt::format("a list of {} numbers", Count));
    const std::vector<Json> items = json.items();
    for (int i = 0; i < Count; ++i) value[i] = items[i].As<float>();
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const void* node, std::string path)
    : document_(std::move(document)), node_(node), path_(std::move(path)) {}

Json Json::Load(std::string_view contentFile) {
    const std::optional<std::string> text = ReadFile(ContentPath(contentFile));
    if (!text) throw DataError(fmt::format("{}: cannot be read", contentFile));
    return Parse(*text, std::string(contentFile));
}

Json Json::Parse(std::string_view text, std::string sourceName) {
    // `DataError` is not a `Node::exception`, so it passes the handler below unchanged. Returning
    // true keeps the parsed value.
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        if (depth > kDeepest) throw DataError(sourceName + ": nested too deeply");
        return true;
    };
    try {
        const auto document = std::make_shared<Document>(Document{sourceName, Node::parse(text, limitDepth)});
        // The node pointer is taken from the tree in its final place on the heap, not from the
        // temporary it was moved out of.
        return {document, &document->root, ""};
    } catch (const Node::exception& error) {
        const std::string_view what = error.what();
        // The library's messages start with a tag in square brackets. Cutting after the first `]`
        // leaves a leading space, hence none after the colon here. Without a `]`, `npos + 1` wraps
        // to 0 and the whole text is kept.
        throw DataError(fmt::format("{}:{}", sourceName, what.substr(what.find(']') + 1)));
    }
}

// A member of an absent place is absent too, so lookups can be chained without a test at each
// step. The path still grows, so a later failure names the full way, such as `a.b`.
Json Json::operator[](std::string_view member) const {
    if (exists() && !isRecord()) Fail("a record");
    const Node& node = NodeOf(*this);
    const auto found = node.find(std::string(member));
    return {document_, found == node.end() ? nullptr : &*found,
            path_.empty() ? std::string(member) : fmt::format("{}.{}", path_, member)};
}

bool Json::isBool() const {
    return NodeOf(*this).is_boolean();
}
bool Json::isInteger() const {
    return NodeOf(*this).is_number_integer();
}
bool Json::isNumber() const {
    return NodeOf(*this).is_number();
}
bool Json::isText() const {
    return NodeOf(*this).is_string();
}
bool Json::isList() const {
    return NodeOf(*this).is_array();
}
bool Json::isRecord() const {
    return NodeOf(*this).is_object();
}

std::vector<Json> Json::items() const {
    if (!isList()) Fail("a list");
    std::vector<Json> items;
    for (const Node& item : NodeOf(*this))
        items.push_back({document_, &item, fmt::format("{}[{}]", path_, items.size())});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!isRecord()) Fail("a record");
    std::vector<std::pair<std::string, Json>> members;
    // Each member is looked up again through `operator[]`, which gives it its path.
    for (const auto& member : NodeOf(*this).items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

std::string Json::Dump() const {
    return NodeOf(*this).dump();
}

void Json::Fail(std::string_view expected) const {
    throw DataError(fmt::format("{}: {}{}expected {}, found {}", document_->name, path_, path_.empty() ? "" : ": ",
                                expected, Describe(*this)));
}

void Read(const Json& json, bool& value) {
    if (!json.isBool()) json.Fail("true or false");
    value = NodeOf(json).get<bool>();
}

void Read(const Json& json, int& value) {
    // The comparison is made as `double`, before narrowing. 2147483648 is refused, and so is
    // -2147483648, since its absolute value is above the largest `int`. A number written as 3.0 is
    // not an integer here.
    if (!json.isInteger() || std::abs(NodeOf(json).get<double>()) > std::numeric_limits<int>::max()) {
        json.Fail("a whole number");
    }
    value = NodeOf(json).get<int>();
}

void Read(const Json& json, double& value) {
    if (!json.isNumber()) json.Fail("a number");
    value = NodeOf(json).get<double>();
}

void Read(const Json& json, float& value) {
    const double wide = json.As<double>();
    // Converting a value outside the range of `float`, such as 1e39, would be undefined, so it is
    // refused first.
    if (std::abs(wide) > std::numeric_limits<float>::max()) json.Fail("a smaller number");
    value = static_cast<float>(wide);
}

void Read(const Json& json, std::string& value) {
    if (!json.isText()) json.Fail("a text");
    value = NodeOf(json).get<std::string>();
}

void Read(const Json& json, Vec2& value) {
    ReadVector(json, value);
}

void Read(const Json& json, Vec3& value) {
    ReadVector(json, value);
}

void Read(const Json& json, Color& value) {
    std::string text = json.isText() ? json.As<std::string>() : "";
    if (text.size() == 7) text += "ff";
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // "#ff8800" becomes "#ff8800ff": the upper 24 bits are the colour and the last 8 the alpha,
    // 255 / 255 = 1. Parsing must stop exactly at the end, so "#ff88zz" fails. Anything but a text
    // leaves an empty string, which the size test rejects before it is indexed.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail("a colour such as \"#ff8800\"");
    }
    value = Rgb(bits >> 8, static_cast<float>(bits & 255) / 255);
}

int detail::ReadEnumerator(const Json& json, const EnumTable& table) {
    if (const auto* entry = json.isText() ? table.Named(json.As<std::string>()) : nullptr) return entry->value;
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& entry : table.entries()) names.push_back(entry.name);
    json.Fail(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::string QuoteJson(std::string_view text) {
    // The `replace` handler puts a replacement character where the text is not valid UTF-8; the
    // default handler would throw.
    return Node(text).dump(-1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace zv
