#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "state/DateTime.h"
#include "state/nrbf/Format.h"

namespace ninefold::nrbf {

// Collects the members of one record and writes them as a stream. Fields must live until Finish.
class Writer {
public:
    void operator()(std::string_view name, bool field);
    void operator()(std::string_view name, std::int32_t field);
    void operator()(std::string_view name, float field);
    void operator()(std::string_view name, DateTime field);
    void operator()(std::string_view name, const std::string& field);
    void operator()(std::string_view name, const std::vector<bool>& field);
    void operator()(std::string_view name, const std::vector<std::int32_t>& field);
    void operator()(std::string_view name, const std::vector<std::string>& field);
    void operator()(std::string_view name, const std::vector<std::vector<bool>>& field);
    void operator()(std::string_view name, const TextGrid& field);

    std::string Finish(std::string_view className) &&;

private:
    // An array that has been referred to, and is written after the record.
    struct PendingArray {
        std::int32_t id;
        std::variant<const std::vector<bool>*, const std::vector<std::int32_t>*, const std::vector<std::string>*,
                     const std::vector<std::vector<bool>>*, const TextGrid*>
            array;
    };

    void Declare(std::string_view name, BinaryType type, auto... additionalInfo);
    void WriteReference(const auto& array);
    void WriteText(std::string_view text);
    void WriteArray(std::int32_t id, const std::vector<bool>& flags);
    void WriteArray(std::int32_t id, const std::vector<std::int32_t>& numbers);
    void WriteArray(std::int32_t id, const std::vector<std::string>& texts);
    void WriteArray(std::int32_t id, const std::vector<std::vector<bool>>& rows);
    void WriteArray(std::int32_t id, const TextGrid& grid);

    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    // A class record lists all names, then all types, then their details, then all values.
    std::string names_;
    std::string types_;
    std::string additionalInfo_;
    std::string values_;
    std::vector<PendingArray> pending_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::int32_t emptyTextId_ = 0;
};

template <class Record>
std::string Encode(const Record& record) {
    Writer writer;
    Record::VisitMembers(record, writer);
    return std::move(writer).Finish(Record::kClassName);
}

}  // namespace ninefold::nrbf
