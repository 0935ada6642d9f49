/*
 * Builds task table files for loader tests, both well formed and damaged. MainRow and IdRow make
 * rows from an id and extra cells, WriteRows stores them under res and can state a row count that
 * differs from the real one, and CutLastRow returns compressed bytes that the test stores itself.
 */
#pragma once
// Task tables written into a temporary package with the layouts of tools/fixtures,
// the managers' diagnostic lines and "Assert error" boxes captured per test.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../config/config_fixture.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace tasktest {

using fixtures::Cell;
using fixtures::Column;
using fixtures::Row;

inline Row MainRow(int id, int chapter, const std::string& name, std::vector<std::pair<int, Cell>> more = {}) {
    more.insert(more.begin(), {{1, chapter}, {3, id}, {4, name}});
    return fixtures::LayoutRow(fixtures::TaskMainTableColumns(), more);
}
inline Row IdRow(const std::vector<Column>& columns, int id, std::vector<std::pair<int, Cell>> more = {}) {
    more.insert(more.begin(), {1, id});
    return fixtures::LayoutRow(columns, more);
}

// A table whose inflated bytes are cut after `keep` bytes of its last row.
inline fixtures::Bytes CutLastRow(const std::vector<Column>& columns, const std::vector<Row>& rows, size_t keep) {
    fixtures::TableWriter whole(columns);
    for (const Row& row : rows) whole.AddRow(row);
    fixtures::TableWriter head(columns);
    for (size_t i = 0; i + 1 < rows.size(); ++i) head.AddRow(rows[i]);
    // Three rows with keep 5 give a table that states 3 rows, holds two whole ones and ends 5
    // bytes into the third.
    head.SetStatedRowCount(static_cast<int32_t>(rows.size()));
    fixtures::Bytes plain = head.Plain();
    const fixtures::Bytes full = whole.Plain();
    // Works because both tables start with the same bytes up to the last row. keep must not exceed
    // that row's length.
    plain.insert(plain.end(), full.begin() + static_cast<long>(plain.size()),
                 full.begin() + static_cast<long>(plain.size() + keep));
    return fixtures::ZlibCompress(plain);
}

class TaskTables : public ConfigFixture {
protected:
    void WriteRows(const std::string& name, const std::vector<Column>& columns, const std::vector<Row>& rows,
                   int statedCount = -1) {
        fixtures::TableWriter table(columns);
        for (const Row& row : rows) table.AddRow(row);
        // Zero is a valid false count, so -1 means leave the count to the writer.
        if (statedCount >= 0) table.SetStatedRowCount(statedCount);
        ASSERT_TRUE(table.WriteFile(m_dir + "/res/" + name));
    }
    void WriteMain(const std::vector<Row>& rows) { WriteRows("d_task_main.res", fixtures::TaskMainTableColumns(), rows); }
};

}  // namespace tasktest
