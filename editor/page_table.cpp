#include "page_table.h"

#include <array>

#include "named_colors.h"

namespace kvr {

PageTable::PageTable(std::span<const BlockDef> blocks) : blocks_(blocks) {
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const BlockDef& block = blocks[b];
        for (int k = 0; k < block.instances; ++k) {
            const int instance = block.firstInstance + k;
            const int base = block.idBase + block.idStep * k;
            for (const RowDef& def : block.rows)
                rows_.push_back(PageRow{base + def.idOffset, instance, static_cast<int>(b), &def});
        }
    }
}

const PageRow* PageTable::Find(int id) const {
    for (const PageRow& row : rows_)
        if (row.id == id) return &row;
    return nullptr;
}

int PageTable::BlockTop(const PageRow& row) const {
    const BlockDef& block = blocks_[static_cast<std::size_t>(row.block)];
    return block.top + block.yStep * (row.instance - block.firstInstance);
}

std::string RowCaption(const PageRow& row) {
    std::string caption(row.def->caption);
    if (row.def->numbered) caption += " " + std::to_string(row.instance) + std::string(row.def->suffix);
    return caption;
}

std::span<const ListItem> ColorItems() {
    static const std::vector<ListItem> items = [] {
        std::vector<ListItem> out;
        for (const NamedColor& c : ColorTable()) out.push_back({c.name, c.value});
        return out;
    }();
    return items;
}

}  // namespace kvr
