#include "page_state.h"

#include <algorithm>

namespace kvr {

int PageScrollMax(int containerHeight, int contentHeight) {
    if (containerHeight > contentHeight) return 0;
    return kScrollPage + contentHeight - containerHeight;
}

int NextPageScroll(ScrollRequest request, int position, int maximum, int thumb) {
    switch (request) {
    case ScrollRequest::LineDown: return std::min(position + 10, maximum - kScrollPage + 1);
    case ScrollRequest::LineUp: return std::max(position - 10, 1);
    case ScrollRequest::PageDown: return std::min(position + kScrollPage - 1, maximum - kScrollPage + 1);
    case ScrollRequest::PageUp: return std::max(position - (kScrollPage - 1), 1);
    case ScrollRequest::ThumbTrack: return thumb;
    case ScrollRequest::Other: break;
    }
    return position;
}

}  // namespace kvr
