#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/Graph.h"

namespace ninefold::nrbf {

// Copies the members of a stream's root object into fields, by name. Throws DecodeError.
class Reader {
public:
    // `bytes` must outlive the reader.
    explicit Reader(std::string_view bytes);

    bool RootIs(std::string_view className) const;

    // A member that the stream lacks leaves the field alone; a null text or array reads as an empty one.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const Value* value = FindMember(name)) Copy(*value, field);
    }

private:
    template <class T, class Variant>
    static const T& As(const Variant& variant) {
        if (const T* held = std::get_if<T>(&variant)) return *held;
        throw DecodeError("a member has the wrong type");
    }

    template <class Primitive>
    void Copy(const Value& value, Primitive& field) {
        field = As<Primitive>(value);
    }

    template <class Element>
    void Copy(const Value& value, std::vector<Element>& field) {
        if (const Array* array = ResolveArray(value, 1)) CopyElements(*array, field);
    }

    void Copy(const Value& value, std::string& field);
    void Copy(const Value& value, TextGrid& field);

    template <class Element>
    void CopyElements(const Array& array, std::vector<Element>& elements) {
        Spend(array.values.size() * sizeof(Element));
        elements.clear();
        for (const Value& value : array.values) {
            Element element{};
            Copy(value, element);
            elements.push_back(std::move(element));
        }
    }

    const Value* FindMember(std::string_view name) const;
    const Object* Resolve(const Value& value) const;
    const Array* ResolveArray(const Value& value, std::size_t rank) const;
    void Spend(std::size_t bytes);

    Graph graph_;
    const Instance* root_ = nullptr;
    std::size_t bytesCopied_ = 0;
};

// The record in `bytes`, or none when their root is of another class. Throws DecodeError.
template <class Record>
std::optional<Record> Decode(std::string_view bytes) {
    Reader reader(bytes);
    if (!reader.RootIs(Record::kClassName)) return std::nullopt;
    Record record;
    Record::VisitMembers(record, reader);
    return record;
}

}  // namespace ninefold::nrbf
