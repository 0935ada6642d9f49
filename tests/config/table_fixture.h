#pragma once
// Temporary asset folder for table tests: tables are written under <dir>/res with the
// layouts of tools/fixtures, and the engine's file utilities read the package from <dir>.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "TempDir.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmp.reset(new TempDir("valto_tables"));
        m_dir = m_tmp->path();
        ASSERT_FALSE(m_dir.empty());
        engine::Files::getInstance()->setAssetRoot(m_dir);
    }
    void TearDown() override {
        engine::Files::destroyInstance();
        m_tmp.reset();
    }

    // Writes rows of a layout to res/<name>.
    void WriteTable(const std::string& name, const std::vector<fixtures::Column>& columns,
                    const std::vector<fixtures::Row>& rows) {
        fixtures::TableWriter table(columns);
        for (const auto& row : rows) table.AddRow(row);
        ASSERT_TRUE(table.WriteFile(m_dir + "/res/" + name));
    }
    // Writes bytes at a path relative to the package folder.
    void WriteRaw(const std::string& relPath, const std::string& bytes) {
        ASSERT_TRUE(fixtures::WriteText(m_dir + "/" + relPath, bytes));
    }

    std::unique_ptr<TempDir> m_tmp;
    std::string m_dir;
};
