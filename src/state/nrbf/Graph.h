#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "state/DateTime.h"
#include "state/nrbf/Format.h"

namespace ninefold::nrbf {

struct Null {};
struct Reference {
    std::int32_t id;
};
// A primitive of a type that no save record has.
struct Skipped {};

using Value = std::variant<Null, Reference, bool, std::int32_t, float, DateTime, Skipped>;

struct ClassLayout {
    struct Member {
        std::string_view name;
        // Set when the value is stored raw rather than as a record.
        std::optional<PrimitiveType> primitive;
    };
    std::string_view name;
    std::vector<Member> members;
};

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;
};

struct Array {
    std::vector<std::int32_t> lengths;
    std::vector<Value> values;
};

using Object = std::variant<std::string_view, Instance, Array>;

// Every object of one stream, by id. Its texts point into the bytes that were parsed.
struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
};

// Parses untrusted bytes in bounded memory and depth. Throws DecodeError.
Graph ParseGraph(std::string_view bytes);

}  // namespace ninefold::nrbf
