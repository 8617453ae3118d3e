// The help's page of named colours lists the designer's colour table: every colour in list
// order with its ARGB value and the signed number generated source and chart files write.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "named_colors.h"

namespace {

std::vector<std::string> TableRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line))
        if (line.size() > 2 && line[0] == '|' && line[2] >= '0' && line[2] <= '9') rows.push_back(line);
    return rows;
}

std::string Row(int index, const kvr::NamedColor& c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(static_cast<uint32_t>(c.value)));
    std::ostringstream row;
    row << "| " << index << " | " << c.name << " | `" << hex << "` | " << c.value << " |";
    return row.str();
}

}  // namespace

TEST(ColourPage, ListsEveryNamedColourInOrderWithItsValues) {
    const std::vector<std::string> rows = TableRows(KVR_HELP_DIR "/reference/colours.md");
    const auto table = kvr::ColorTable();
    ASSERT_EQ(rows.size(), table.size()) << "rows of the colour table on the page";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string want = Row(static_cast<int>(i) + 1, table[i]);
        EXPECT_EQ(rows[i].compare(0, want.size(), want), 0) << "page: " << rows[i] << "\nwant: " << want;
    }
}
