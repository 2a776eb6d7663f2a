#pragma once

#include "backends/content/RecordReader.h"
#include "model/Catalogue.h"

namespace ninefold {

// The members that each record has in the content files.
void ReadFields(RecordReader& read, ItemBase& item);
void ReadFields(RecordReader& read, TalentBase& talent);
void ReadFields(RecordReader& read, BuffBase& buff);
void ReadFields(RecordReader& read, EnemyTalent& talent);
void ReadFields(RecordReader& read, EnemyBase& enemy);
void ReadFields(RecordReader& read, RunEffect& effect);
void ReadFields(RecordReader& read, TalismanBase& talisman);
void ReadFields(RecordReader& read, Shrine& shrine);
void ReadFields(RecordReader& read, Companion& companion);
void ReadFields(RecordReader& read, Hat& hat);
void ReadFields(RecordReader& read, TownUpgrade& upgrade);

// These refer to records loaded before them: to a level by its IDName, to anything else by its Name.
void ReadFields(RecordReader& read, Level& level, const Catalogue& loaded);
void ReadFields(RecordReader& read, Achievement& achievement, const Catalogue& loaded);
void ReadEnemyRoles(RecordReader& read, Catalogue& catalogue);

template <class Record, class... Context>
void DecodeRecord(const ContentJson& value, Record& record, [[maybe_unused]] int position, const Context&... context) {
    RecordReader read(value);
    ReadFields(read, record, context...);
    if constexpr (requires { record.ID; }) {
        // Saves refer to positions. A file may state them, and then an entry cannot move unnoticed.
        record.ID = position;
        read.With("ID", [&](const ContentJson& id) { Expect(id == position, "the entry's position", id); });
    }
    read.Finish();
}

// An entry that may be null.
template <class Record>
void DecodeRecord(const ContentJson& value, std::optional<Record>& entry, int position) {
    if (!value.is_null()) DecodeRecord(value, entry.emplace(), position);
}

template <class Entry, class... Context>
void DecodeRecords(const ContentJson& list, std::vector<Entry>& entries, const Context&... context) {
    int position = 0;
    DecodeList(list, entries,
               [&](const ContentJson& value, Entry& entry) { DecodeRecord(value, entry, position++, context...); });
}

}  // namespace ninefold
