/*
 * Hands the members of a parsed graph's root object to the code that fills a record. FindMember
 * picks a value by name, and the Copy overloads follow its reference through Resolve, check its
 * type and charge texts and arrays to one budget. RootIs must have given true before any member is
 * asked for, because FindMember uses root_ without a check.
 */
#include "state/nrbf/Reader.h"

namespace ninefold::nrbf {
namespace {

// A small file can refer to one long text or array many times over.
constexpr std::size_t kMaxBytesCopied = 4 << 20;

}  // namespace

// root_ points into graph_, which is declared first and so is ready by then. It is null when the
// root is a text or an array.
Reader::Reader(std::string_view bytes)
    : graph_(ParseGraph(bytes)), root_(std::get_if<Instance>(Resolve(Reference{graph_.rootId}))) {}

bool Reader::RootIs(std::string_view className) const {
    return root_ && root_->layout->name == className;
}

void Reader::Copy(const Value& value, std::string& field) {
    const Object* object = Resolve(value);
    if (!object) return;
    const auto text = As<std::string_view>(*object);
    Spend(text.size());
    field = text;
}

void Reader::Copy(const Value& value, TextGrid& field) {
    const Array* array = ResolveArray(value, 2);
    // An array of 0 by 5 has no values and leaves the field as it was.
    if (!array || array->values.empty()) return;
    field.rows = array->lengths[0];
    field.columns = array->lengths[1];
    CopyElements(*array, field.cells);
}

const Value* Reader::FindMember(std::string_view name) const {
    const auto& members = root_->layout->members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // When a name occurs twice, the first one counts.
        if (members[i].name == name) return &root_->values[i];
    }
    return nullptr;
}

const Object* Reader::Resolve(const Value& value) const {
    if (std::holds_alternative<Null>(value)) return nullptr;
    const auto found = graph_.objects.find(As<Reference>(value).id);
    if (found == graph_.objects.end()) throw DecodeError("a reference leads nowhere");
    return &found->second;
}

const Array* Reader::ResolveArray(const Value& value, std::size_t rank) const {
    const Object* object = Resolve(value);
    if (!object) return nullptr;
    const auto& array = As<Array>(*object);
    if (array.lengths.size() != rank) throw DecodeError("an array has the wrong rank");
    return &array;
}

void Reader::Spend(std::size_t bytes) {
    bytesCopied_ += bytes;
    if (bytesCopied_ > kMaxBytesCopied) throw DecodeError("the record is too large");
}

}  // namespace ninefold::nrbf
