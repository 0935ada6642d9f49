#pragma once
// The row loop of the task tables. A table shorter than its row count ends where its
// data ends: a row that runs past the end is incomplete, so it is dropped and reading
// stops there instead of filling records with zeros.

#include <memory>
#include <utility>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

// make() gives a new record (owned by the loop) or null, read(in, record) fills it,
// store(std::unique_ptr<Record>) keeps it; a record that cannot be made calls
// fail(row index) and stops the reading. Nothing is read unless the table is ready.
template <class Record, class MakeFn, class ReadFn, class StoreFn, class FailFn>
void ReadTaskRows(CTableReader& table, MakeFn make, ReadFn read, StoreFn store, FailFn fail) {
    if (table.Status() != CTableReader::kReady) return;
    for (int index = 0; table.NextRow(); ++index) {
        std::unique_ptr<Record> record(TableRowAllocationAllowed() ? make() : nullptr);
        if (!record) {
            fail(index);
            return;
        }
        read(table.In(), *record);
        if (table.In().Failed() || !table.RowAdvanced()) return;
        store(std::move(record));
    }
}

}  // namespace Dax
