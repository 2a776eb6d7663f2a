/*
 * Turns the bytes of a save stream into a Graph of objects keyed by id, in a single pass. Parse
 * reads the header and then one top-level record after another; nested records are reached by
 * recursion from ReadObject through ReadBody and ReadValues back to ReadObject. All bytes are
 * drawn through Take, which checks how many are left, while counts are charged to one shared
 * budget by Spend. References are kept as ids and not followed here, so cycles and forward
 * references parse like any other.
 */
#include "state/nrbf/Graph.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ninefold::nrbf {
namespace {

// A real save has about a thousand values, two levels deep.
constexpr std::size_t kMaxValues = 100'000;
// Every level of nesting costs several calls on the stack, so this bounds the recursion.
constexpr int kMaxDepth = 32;
// Checked before the lengths are allocated and before rank * 4 is worked out, so both stay small.
constexpr int kMaxRank = 32;

// The top two bits of a date-time hold its kind.
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

// Good for one parse, which moves the graph out. rest_ is the unread tail and shrinks from the
// front; a throw at any point abandons the whole graph.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest_(bytes) {}

    Graph Parse() && {
        ReadHeader();
        // Bytes after MessageEnd are not looked at. A stream without one runs dry and fails in
        // Take.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
            // Nested objects are charged by ReadValues as part of their holder; a top-level one
            // has no holder, so it is charged here.
            Spend(1);
            ReadObject(type, 0);
        }
        return std::move(graph_);
    }

private:
    std::string_view Take(std::size_t count) {
        if (count > rest_.size()) throw DecodeError("the file ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    // Copied with memcpy because the bytes may lie at any alignment. An enum read this way can
    // hold a number that has no enumerator, so callers must deal with unknown values.
    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    // Counts are signed in the stream. Refusing negative ones here keeps the later casts to
    // std::size_t from turning them into huge sizes.
    std::int32_t ReadCount() {
        const auto count = Read<std::int32_t>();
        if (count < 0) throw DecodeError("negative count");
        return count;
    }

    // The length comes first, seven bits to a byte with the lowest first, and a set top bit means
    // that more follow. The bytes 0x80 0x01 give 0 + (1 << 7) = 128. Five bytes are the most
    // accepted.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) return Take(length);
        }
        throw DecodeError("endless text length");
    }

    // Called before anything is allocated: a run of nulls can claim two billion values in five bytes.
    void Spend(std::size_t values) {
        // Compared before subtracting, as the unsigned budget would otherwise wrap round.
        if (values > valuesLeft_) throw DecodeError("too many values");
        valuesLeft_ -= values;
    }

    void ReadHeader() {
        if (Read<RecordType>() != RecordType::SerializationHeader) throw DecodeError("no header");
        graph_.rootId = Read<std::int32_t>();
        Read<std::int32_t>();  // header id
        const auto major = Read<std::int32_t>();
        const auto minor = Read<std::int32_t>();
        if (major != 1 || minor != 0) throw DecodeError("unknown version");
    }

    // Libraries may stand before any record, and mean nothing to us.
    RecordType NextRecord() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            Read<std::int32_t>();
            ReadText();
        }
        return type;
    }

    // Keeps the values that a record can hold and steps over the others by their stored size, so
    // that the next read starts at the right byte. An unknown type has no known size and has to
    // throw.
    Value ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean: return Read<std::uint8_t>() != 0;
            case Int32: return Read<std::int32_t>();
            case Single: return Read<float>();
            case DateTime: return ninefold::DateTime{ninefold::DateTime::Ticks{Read<std::int64_t>() & kTicksMask}};
            // The leading one bits of the first byte tell the length: 0xE2 has three, so two more
            // bytes follow. 0x41 has none, and max turns the resulting -1 into 0.
            case Char: return Skip(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));  // UTF-8
            // A decimal is stored as text with a length in front, not in a fixed size.
            case Decimal: ReadText(); return Skipped{};
            case Byte:
            case SByte: return Skip(1);
            case Int16:
            case UInt16: return Skip(2);
            case UInt32: return Skip(4);
            case Double:
            case Int64:
            case UInt64:
            case TimeSpan: return Skip(8);
        }
        throw DecodeError("unknown primitive type");
    }

    Skipped Skip(int bytes) {
        Take(static_cast<std::size_t>(bytes));
        return {};
    }

    // Reads what follows a binary type; gives the primitive type of a value that is stored raw.
    std::optional<PrimitiveType> ReadAdditionalInfo(BinaryType type) {
        using enum BinaryType;
        switch (type) {
            case Primitive: return Read<PrimitiveType>();
            case PrimitiveArray: Read<PrimitiveType>(); return {};
            case SystemClass: ReadText(); return {};
            case Class:
                ReadText();
                Read<std::int32_t>();  // library id
                return {};
            case String:
            case Object:
            case ObjectArray:
            case StringArray: return {};
        }
        throw DecodeError("unknown binary type");
    }

    // ClassWithId names an earlier object whose description it shares. Any other class record
    // brings its own, which is stored under the object's id before the values are read, so that an
    // object nested in it can already refer to it.
    std::shared_ptr<const ClassLayout> ReadLayout(RecordType type, std::int32_t id) {
        using enum RecordType;
        if (type == ClassWithId) {
            const auto earlier = layouts_.find(Read<std::int32_t>());
            if (earlier == layouts_.end()) throw DecodeError("unknown class description");
            return earlier->second;
        }
        auto layout = std::make_shared<ClassLayout>();
        layout->name = ReadText();
        const auto count = static_cast<std::size_t>(ReadCount());
        // Members are charged here for the layout and again in ReadValues for their values. A
        // top-level object that describes 10 members thus costs 1 + 10 + 10 = 21, besides what is
        // nested in it.
        Spend(count);
        layout->members.resize(count);
        for (auto& member : layout->members) member.name = ReadText();
        if (type == ClassWithMembersAndTypes || type == SystemClassWithMembersAndTypes) {
            // The type bytes of all members stand together, followed by the additional info in the
            // same order, so they are taken as a block first. Without types, every member is read
            // as a record.
            const std::string_view types = Take(count);
            for (std::size_t i = 0; i < count; ++i) {
                layout->members[i].primitive = ReadAdditionalInfo(static_cast<BinaryType>(types[i]));
            }
        }
        if (type == ClassWithMembersAndTypes || type == ClassWithMembers) Read<std::int32_t>();  // library id
        return layouts_[id] = std::move(layout);
    }

    // Reads `count` members or elements; `primitiveAt` says which of them are stored raw.
    std::vector<Value> ReadValues(std::size_t count, int depth, auto primitiveAt) {
        Spend(count);
        std::vector<Value> values;
        values.reserve(count);
        // Counts filled slots, not records, as one record can stand for several nulls. With 5
        // slots and 2 filled, a run of 3 completes the list and a run of 4 is refused. The slots
        // added by resize hold Null, the first alternative of Value.
        while (values.size() < count) {
            if (const std::optional<PrimitiveType> primitive = primitiveAt(values.size())) {
                values.push_back(ReadPrimitive(*primitive));
            } else if (const RecordType type = NextRecord(); const auto nulls = ReadNullRun(type)) {
                if (*nulls > count - values.size()) throw DecodeError("too many nulls");
                values.resize(values.size() + *nulls);
            } else {
                values.push_back(ReadValue(type, depth));
            }
        }
        return values;
    }

    // No result means that the record is not a null at all, which differs from a run of length 0.
    std::optional<std::size_t> ReadNullRun(RecordType type) {
        if (type == RecordType::ObjectNull) return 1;
        if (type == RecordType::ObjectNullMultiple256) return Read<std::uint8_t>();
        if (type == RecordType::ObjectNullMultiple) return ReadCount();
        return {};
    }

    // Only an object written in place goes a level deeper. It is stored in the graph and a
    // Reference takes its place, so a Value never contains an object.
    Value ReadValue(RecordType type, int depth) {
        if (type == RecordType::MemberReference) return Reference{Read<std::int32_t>()};
        if (type == RecordType::MemberPrimitiveTyped) return ReadPrimitive(Read<PrimitiveType>());
        return ReadObject(type, depth + 1);
    }

    Instance ReadInstance(RecordType type, std::int32_t id, int depth) {
        // This holds the layout alive while the values are read, even if a nested object with the
        // same id replaces the entry in layouts_.
        const auto layout = ReadLayout(type, id);
        const auto primitiveAt = [&](std::size_t i) { return layout->members[i].primitive; };
        return {layout, ReadValues(layout->members.size(), depth, primitiveAt)};
    }

    Array ReadElements(std::vector<std::int32_t> lengths, std::optional<PrimitiveType> primitive, int depth) {
        std::size_t count = 1;
        for (const std::int32_t length : lengths) {
            // The cap stops the product from overflowing over many dimensions, yet is one more
            // than the budget, so Spend still refuses it. Lengths of 1'000 and 1'000 give 100'001;
            // a later length of 0 still gives 0.
            count = std::min(count * static_cast<std::size_t>(length), kMaxValues + 1);
        }
        return {std::move(lengths), ReadValues(count, depth, [&](std::size_t) { return primitive; })};
    }

    Array ReadBinaryArray(int depth) {
        const auto type = Read<ArrayType>();
        const std::int32_t rank = ReadCount();
        if (type > ArrayType::RectangularOffset || rank < 1 || rank > kMaxRank) throw DecodeError("bad array shape");
        std::vector<std::int32_t> lengths(static_cast<std::size_t>(rank));
        for (std::int32_t& length : lengths) length = ReadCount();
        // The offset shapes are the last three of ArrayType, so one comparison finds them. Each
        // dimension has a four-byte bound, so rank 2 skips 8 bytes, and elements are then counted
        // from 0.
        if (type >= ArrayType::SingleOffset) Skip(rank * 4);  // lower bounds
        return ReadElements(std::move(lengths), ReadAdditionalInfo(Read<BinaryType>()), depth);
    }

    Object ReadBody(RecordType type, std::int32_t id, int depth) {
        using enum RecordType;
        switch (type) {
            case ClassWithId:
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return ReadInstance(type, id, depth);
            case BinaryObjectString: return ReadText();
            case BinaryArray: return ReadBinaryArray(depth);
            case ArraySingleObject:
            case ArraySingleString: return ReadElements({ReadCount()}, {}, depth);
            case ArraySinglePrimitive: {
                // Read in a statement of its own, because the length precedes the type in the
                // stream and the order in which arguments are evaluated is not fixed.
                const std::int32_t length = ReadCount();
                return ReadElements({length}, Read<PrimitiveType>(), depth);
            }
            // Nulls, references and MessageEnd also land here when they stand where an object has
            // to begin.
            default: throw DecodeError("unexpected record");
        }
    }

    Reference ReadObject(RecordType type, int depth) {
        if (depth > kMaxDepth) throw DecodeError("nested too deeply");
        const auto id = Read<std::int32_t>();
        Object object = ReadBody(type, id, depth);
        // The body is complete by now, so nested objects enter the graph before the one that holds
        // them.
        if (!graph_.objects.try_emplace(id, std::move(object)).second) throw DecodeError("an id is used twice");
        return {id};
    }

    std::string_view rest_;
    std::size_t valuesLeft_ = kMaxValues;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    Graph graph_;
};

}  // namespace

Graph ParseGraph(std::string_view bytes) {
    return Parser(bytes).Parse();
}

}  // namespace ninefold::nrbf
