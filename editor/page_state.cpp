#include "page_state.h"

#include <algorithm>

namespace kvr {

int PageScrollMax(int containerHeight, int contentHeight) {
    if (containerHeight > contentHeight) return 0;
    return kScrollPage + contentHeight - containerHeight;
}

int NextPageScroll(ScrollRequest request, int position, int maximum, int thumb) {
    // A page whose content fits has the range 0; scrolling down must not push its content
    // below the top (maximum - page + 1 is negative there).
    const int last = std::max(0, maximum - kScrollPage + 1);
    switch (request) {
    case ScrollRequest::LineDown: return std::min(position + 10, last);
    case ScrollRequest::LineUp: return std::max(position - 10, 1);
    case ScrollRequest::PageDown: return std::min(position + kScrollPage - 1, last);
    case ScrollRequest::PageUp: return std::max(position - (kScrollPage - 1), 1);
    case ScrollRequest::ThumbTrack: return thumb;
    case ScrollRequest::Other: break;
    }
    return position;
}

}  // namespace kvr
