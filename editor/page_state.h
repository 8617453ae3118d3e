// What the property pages keep for the run besides the document, and how their
// containers scroll.
#pragma once

#include <array>

#include "chart_document.h"
#include "kelvra_sink.h"
#include "preview_builder.h"

namespace kvr {

// Tabs: 0 "Control", 1..5 "Region 1".."Region 5".
constexpr int kTabCount = 6;

struct PageState {
    // Per tab: the page's scroll position and full content height, in pixels.
    std::array<int, kTabCount> nPageScroll{};
    std::array<int, kTabCount> nPageContentHeight{};
    // The tab on show; its region is the one the region page edits.
    int activeTab = 0;
    // The page containers: 1 the control page, 2 the region page (window handles).
    std::array<void*, 3> hPage{};
};

// What every page handler works on, handed in by the shell: the document, the page
// state, and the road to the preview.
struct EditorContext {
    ChartDocument& doc;
    PageState& pages;
    KelvraSink& sink;
    const PreviewLayout& layout;
};

// Page containers scroll in pixels with a page of 250. The range is 0 while the
// content fits, else content - visible + 250.
constexpr int kScrollPage = 250;
int PageScrollMax(int containerHeight, int contentHeight);

enum class ScrollRequest { LineDown, LineUp, PageDown, PageUp, ThumbTrack, Other };
// The position after a scroll request; line and page up never go below 1.
int NextPageScroll(ScrollRequest request, int position, int maximum, int thumb);

}  // namespace kvr
