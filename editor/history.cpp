#include "history.h"

#include <cstring>
#include <tuple>
#include <type_traits>

namespace kvr {

namespace {

// PackBits: a control byte n below 128 is followed by n + 1 bytes as they are; n of 128
// or more by one byte that stands n - 125 times.
void Pack(const uint8_t* data, std::size_t size, std::vector<uint8_t>& out) {
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = 1;
        while (i + run < size && run < 130 && data[i + run] == data[i]) ++run;
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run + 125));
            out.push_back(data[i]);
            i += run;
            continue;
        }
        // Literal bytes up to the next run of three.
        std::size_t n = 0;
        while (i + n < size && n < 128) {
            if (i + n + 2 < size && data[i + n] == data[i + n + 1] && data[i + n] == data[i + n + 2]) break;
            ++n;
        }
        out.push_back(static_cast<uint8_t>(n - 1));
        out.insert(out.end(), data + i, data + i + n);
        i += n;
    }
}

std::size_t Unpack(const uint8_t* packed, std::size_t size, std::size_t at, uint8_t* data, std::size_t want) {
    std::size_t o = 0;
    while (o < want && at < size) {
        const uint8_t c = packed[at++];
        if (c < 128) {
            const std::size_t n = c + 1u;
            std::memcpy(data + o, packed + at, n);
            at += n;
            o += n;
        } else {
            const std::size_t n = c - 125u;
            std::memset(data + o, packed[at++], n);
            o += n;
        }
    }
    return at;
}

static_assert(std::is_trivially_copyable_v<ControlProps> && std::is_trivially_copyable_v<RegionRecord>,
              "snapshots copy the records byte for byte");

}  // namespace

DocumentSnapshot DocumentSnapshot::Take(const ChartDocument& doc) {
    DocumentSnapshot s;
    Pack(reinterpret_cast<const uint8_t*>(&doc.control), sizeof doc.control, s.packed_);
    Pack(reinterpret_cast<const uint8_t*>(doc.Regions().data()), doc.Regions().size_bytes(), s.packed_);
    s.objects_.assign(std::begin(doc.objectSlots), std::end(doc.objectSlots));
    s.objectCount_ = doc.nObjectCount;
    return s;
}

void DocumentSnapshot::Restore(ChartDocument& doc) const {
    const std::size_t at = Unpack(packed_.data(), packed_.size(), 0, reinterpret_cast<uint8_t*>(&doc.control),
                                  sizeof doc.control);
    Unpack(packed_.data(), packed_.size(), at, reinterpret_cast<uint8_t*>(doc.Regions().data()),
           doc.Regions().size_bytes());
    std::copy(objects_.begin(), objects_.end(), std::begin(doc.objectSlots));
    doc.nObjectCount = objectCount_;
}

std::size_t DocumentSnapshot::Bytes() const {
    std::size_t n = packed_.size() + objects_.size() * sizeof(CustomObjectRecord);
    for (const CustomObjectRecord& o : objects_)
        n += (o.pXPoints.size() + o.pYPoints.size()) * sizeof(int32_t) + o.pText.size();
    return n;
}

bool DocumentSnapshot::operator==(const DocumentSnapshot& other) const {
    if (packed_ != other.packed_ || objectCount_ != other.objectCount_) return false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const CustomObjectRecord& a = objects_[i];
        const CustomObjectRecord& b = other.objects_[i];
        auto fields = [](const CustomObjectRecord& o) {
            return std::tie(o.nNumber, o.nType, o.nReserved5, o.nStyle, o.nLineType, o.nReserved8, o.nLeft, o.nTop,
                            o.nWidth, o.nHeight, o.nLineColor, o.nBackColor, o.nTransparency, o.nTextAlign,
                            o.nLineAlign, o.nBold, o.nFontSize, o.nReserved20, o.nPointCount, o.pXPoints, o.pYPoints,
                            o.pText, o.nPenSize, o.nStartCap, o.nEndCap, o.nTextColor);
        };
        if (fields(a) != fields(b)) return false;
    }
    return true;
}

void EditHistory::Reset(const ChartDocument& doc) {
    steps_.clear();
    steps_.push_back(DocumentSnapshot::Take(doc));
    current_ = 0;
    saved_ = steps_.front();
    bytes_ = steps_.front().Bytes();
}

void EditHistory::Record(const ChartDocument& doc) {
    DocumentSnapshot now = DocumentSnapshot::Take(doc);
    if (!steps_.empty() && now == steps_[current_]) return;
    while (steps_.size() > current_ + 1) {
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
    bytes_ += now.Bytes();
    steps_.push_back(std::move(now));
    current_ = steps_.size() - 1;
    Trim();
}

void EditHistory::Trim() {
    while (steps_.size() > 1 && (steps_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
        bytes_ -= steps_.front().Bytes();
        steps_.pop_front();
        --current_;
    }
}

bool EditHistory::Undo(ChartDocument& doc) {
    if (!CanUndo()) return false;
    steps_[--current_].Restore(doc);
    return true;
}

bool EditHistory::Redo(ChartDocument& doc) {
    if (!CanRedo()) return false;
    steps_[++current_].Restore(doc);
    return true;
}

void EditHistory::Absorb(const ChartDocument& doc) {
    if (steps_.empty()) {
        Reset(doc);
        return;
    }
    const bool wasSaved = CurrentIsSaved();
    DocumentSnapshot now = DocumentSnapshot::Take(doc);
    bytes_ = bytes_ - steps_[current_].Bytes() + now.Bytes();
    steps_[current_] = std::move(now);
    if (wasSaved) saved_ = steps_[current_];
}

void EditHistory::MarkSaved(const ChartDocument& doc) { saved_ = DocumentSnapshot::Take(doc); }

bool EditHistory::Modified(const ChartDocument& doc) const { return !(DocumentSnapshot::Take(doc) == saved_); }

}  // namespace kvr
