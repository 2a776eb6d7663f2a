#pragma once

namespace ninefold {

// Lists a record's stored members once, for reading and writing alike. Each record specialises it with
//     static void VisitMembers(auto& record, auto& visit) { visit("Name", record.Name); ... }
template <class Record>
struct StoredForm;

}  // namespace ninefold
