/*
 * Builds a save stream from the fields of one record. Each call adds a member's name, type and
 * details to separate buffers and its value to values_; arrays leave only a reference there and
 * wait in pending_. Finish then appends the waiting arrays to values_ and joins the buffers behind
 * the header and library records. Ids are handed out in the order in which texts and arrays are
 * met, and the fields are read again in Finish, so they must not change in between.
 */
#include "state/nrbf/Writer.h"

#include <array>
#include <type_traits>

namespace ninefold::nrbf {
namespace {

using namespace std::string_view_literals;

constexpr auto kLibraryName = "Ninefold, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"sv;

// Writes as many bytes as the argument's type has, so the type chosen by the caller decides the
// layout of the stream.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void PutOne(std::string& out, T value) {
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    out.append(bytes.data(), bytes.size());
}

// The length goes out seven bits at a time, lowest first, with the top bit set on all but the last
// byte. For 300 the first byte is 0xAC, the low seven bits 0x2C with 0x80 added, and the second is
// 300 >> 7 = 2.
void PutOne(std::string& out, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) out += static_cast<char>(length | 0x80);
    out += static_cast<char>(length);
    out += text;
}

void Put([[maybe_unused]] std::string& out, auto... values) {
    (PutOne(out, values), ...);
}

// Counts take four bytes in the stream; a bare size() could put out eight.
std::int32_t CountOf(const auto& container) {
    return static_cast<std::int32_t>(container.size());
}

}  // namespace

// Types without details add nothing to additionalInfo_, so a reader must go through the types in
// order to know whose details come next.
void Writer::Declare(std::string_view name, BinaryType type, auto... additionalInfo) {
    Put(names_, name);
    Put(types_, type);
    Put(additionalInfo_, additionalInfo...);
}

// Keeps the address of the array, not a copy. The id is reserved now and reaches the array itself
// when Finish writes it.
void Writer::WriteReference(const auto& array) {
    pending_.push_back({nextId_, &array});
    Put(values_, RecordType::MemberReference, nextId_++);
}

void Writer::operator()(std::string_view name, bool field) {
    Declare(name, BinaryType::Primitive, PrimitiveType::Boolean);
    Put(values_, field);
}

void Writer::operator()(std::string_view name, std::int32_t field) {
    Declare(name, BinaryType::Primitive, PrimitiveType::Int32);
    Put(values_, field);
}

void Writer::operator()(std::string_view name, float field) {
    Declare(name, BinaryType::Primitive, PrimitiveType::Single);
    Put(values_, field);
}

void Writer::operator()(std::string_view name, DateTime field) {
    Declare(name, BinaryType::Primitive, PrimitiveType::DateTime);
    Put(values_, field.ticks.count());
}

void Writer::operator()(std::string_view name, const std::string& field) {
    Declare(name, BinaryType::String);
    WriteText(field);
}

void Writer::operator()(std::string_view name, const std::vector<bool>& field) {
    Declare(name, BinaryType::PrimitiveArray, PrimitiveType::Boolean);
    WriteReference(field);
}

void Writer::operator()(std::string_view name, const std::vector<std::int32_t>& field) {
    Declare(name, BinaryType::PrimitiveArray, PrimitiveType::Int32);
    WriteReference(field);
}

void Writer::operator()(std::string_view name, const std::vector<std::string>& field) {
    Declare(name, BinaryType::StringArray);
    WriteReference(field);
}

void Writer::operator()(std::string_view name, const std::vector<std::vector<bool>>& field) {
    // A system class is identified by its type name, which goes into the details.
    Declare(name, BinaryType::SystemClass, "System.Boolean[][]"sv);
    WriteReference(field);
}

void Writer::operator()(std::string_view name, const TextGrid& field) {
    Declare(name, BinaryType::SystemClass, "System.String[,]"sv);
    WriteReference(field);
}

void Writer::WriteText(std::string_view text) {
    // The empty text is written in full once and referred to from then on. If the first one got id
    // 5, each later one is a reference to 5 and uses up no id.
    if (text.empty()) {
        if (emptyTextId_ != 0) return Put(values_, RecordType::MemberReference, emptyTextId_);
        emptyTextId_ = nextId_;
    }
    Put(values_, RecordType::BinaryObjectString, nextId_++, text);
}

void Writer::WriteArray(std::int32_t id, const std::vector<bool>& flags) {
    Put(values_, RecordType::ArraySinglePrimitive, id, CountOf(flags), PrimitiveType::Boolean);
    // The elements of a vector<bool> are packed bits, so each is widened to a byte of its own.
    for (const bool flag : flags) values_ += static_cast<char>(flag);
}

void Writer::WriteArray(std::int32_t id, const std::vector<std::int32_t>& numbers) {
    Put(values_, RecordType::ArraySinglePrimitive, id, CountOf(numbers), PrimitiveType::Int32);
    for (const std::int32_t number : numbers) Put(values_, number);
}

void Writer::WriteArray(std::int32_t id, const std::vector<std::string>& texts) {
    Put(values_, RecordType::ArraySingleString, id, CountOf(texts));
    for (const std::string& text : texts) WriteText(text);
}

void Writer::WriteArray(std::int32_t id, const std::vector<std::vector<bool>>& rows) {
    constexpr std::int32_t kRank = 1;
    Put(values_, RecordType::BinaryArray, id, ArrayType::Jagged, kRank, CountOf(rows), BinaryType::PrimitiveArray,
        PrimitiveType::Boolean);
    // Must bind by reference: WriteReference stores the row's address, and that of a copy would
    // dangle once the loop moves on.
    for (const std::vector<bool>& row : rows) WriteReference(row);
}

// The cell count is not written. A reader works it out as rows times columns, so cells must hold
// exactly that many texts.
void Writer::WriteArray(std::int32_t id, const TextGrid& grid) {
    constexpr std::int32_t kRank = 2;
    Put(values_, RecordType::BinaryArray, id, ArrayType::Rectangular, kRank, grid.rows, grid.columns,
        BinaryType::String);
    for (const std::string& cell : grid.cells) WriteText(cell);
}

std::string Writer::Finish(std::string_view className) && {
    // Writing an array of arrays adds to the list.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // A copy, because WriteArray may append to pending_ and move its elements while this one
        // is in use.
        const PendingArray next = pending_[i];
        std::visit([&](const auto* array) { WriteArray(next.id, *array); }, next.array);
    }

    // These are declared as std::int32_t because Put takes the stored width from the type.
    constexpr std::int32_t kHeaderId = -1;
    constexpr std::int32_t kMajorVersion = 1;
    constexpr std::int32_t kMinorVersion = 0;
    std::string out;
    Put(out, RecordType::SerializationHeader, kRootId, kHeaderId, kMajorVersion, kMinorVersion);
    Put(out, RecordType::BinaryLibrary, kLibraryId, kLibraryName);
    Put(out, RecordType::ClassWithMembersAndTypes, kRootId, className, CountOf(types_));
    out.append(names_).append(types_).append(additionalInfo_);
    // The library id closes the class description and has to come after the details and before the
    // first value.
    Put(out, kLibraryId);
    Put(values_, RecordType::MessageEnd);
    out += values_;
    return out;
}

}  // namespace ninefold::nrbf
