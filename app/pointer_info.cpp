/*
 * Turns the chart control's pointer record into the text of a plain information box. InfoText
 * gathers lines ended by "\r\n"; each section starts with a blank line (except the first), its
 * title and a 30-dash rule. PointerInfoText decides which sections appear from the record: a
 * positive region index, a negative data index for a custom object, a grid whose left plus right
 * is positive, and a positive series index. The chart type code then picks which values a section
 * prints.
 */
#include "pointer_info.h"

#include "shell_rules.h"

namespace kvr {

namespace {

class InfoText {
public:
    // On a non-empty text, which always ends in "\r\n" here, the added "\r\n" makes the blank line
    // between sections.
    void Section(const char* title, const char* title2 = nullptr) {
        if (!text_.empty()) text_ += "\r\n";
        Line(title);
        if (title2) Line(title2);
        Line(std::string(30, '-'));
    }
    void Line(const std::string& line) { text_ += line + "\r\n"; }
    void Value(const char* label, const std::string& value) { Line(std::string(label) + "\t" + value); }
    void Position(int left, int top, int right, int bottom) {
        Value("Left position:", BasicNumber(left));
        Value("Top position:", BasicNumber(top));
        Value("Right position:", BasicNumber(right));
        Value("Bottom position:", BasicNumber(bottom));
    }
    // Every entry goes through Line, so a non-empty text always ends in "\r\n" and dropping two
    // characters removes exactly that; an empty text stays empty.
    std::string Take() {
        // No line break after the last line.
        if (text_.size() >= 2) text_.resize(text_.size() - 2);
        return text_;
    }

private:
    std::string text_;
};

// Codes 1 to 7 map to the names in order, so 3 gives "Circle"; any other code gives an empty name,
// and the Type line is still written with nothing after the tab.
const char* ObjectTypeName(int type) {
    static const char* const kNames[] = {"Text", "Box", "Circle", "Line", "Image", "Symbol", "Polygon"};
    return type >= 1 && type <= 7 ? kNames[type - 1] : "";
}

bool Among(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

}  // namespace

std::string PointerInfoText(const tKVR_INFO& info) {
    InfoText t;
    t.Section("Info about the mousepointer:");
    t.Value("X position: ", BasicNumber(info.nXPos));
    t.Value("Y position: ", BasicNumber(info.nYPos));

    if (info.nRegionIndex > 0) {
        t.Section("Info about the region:");
        t.Value("Regionindex:", BasicNumber(info.nRegionIndex));
        t.Position(info.nRLeft, info.nRTop, info.nRRight, info.nRBottom);
    }

    // A negative data index marks a custom object and is shown as a positive number, so -4 prints
    // as "4".
    if (info.nDataIndex < 0) {
        t.Section("Info about the CustomObject:");
        // Negated in 64 bits: the most negative index has no positive 32-bit twin.
        t.Line("Index:\t\t " + std::to_string(-static_cast<int64_t>(info.nDataIndex)));
        t.Line(std::string("Type:\t\t") + ObjectTypeName(info.nChartType));
        t.Position(info.nSLeft, info.nSTop, info.nSRight, info.nSBottom);
    }

    // The sum is taken in 64 bits so two large coordinates cannot overflow. The same flag also
    // decides the closing section of values under the mouse.
    const bool hasGrid = static_cast<int64_t>(info.nGLeft) + info.nGRight > 0;
    if (hasGrid) {
        t.Section("Info about the grid:");
        t.Position(info.nGLeft, info.nGTop, info.nGRight, info.nGBottom);
        if (info.nGCol > 0) {
            // Types 1 to 41 read nGCol and nGRow as column and row; type 70 reads them as sector
            // indexes of its two axis pairs, the second only when positive; any other type prints
            // neither.
            if (info.nChartType >= 1 && info.nChartType <= 41) {
                t.Line("Column:\t\t" + BasicNumber(info.nGCol));
                t.Line("Row:\t\t" + BasicNumber(info.nGRow));
            } else if (info.nChartType == 70) {
                t.Value("Sector-index of 1. axes pair:", BasicNumber(info.nGCol));
                if (info.nGRow > 0) t.Value("Sector-index of 2. axes pair:", BasicNumber(info.nGRow));
            }
        }
    }

    if (info.nSeriesIndex > 0) {
        const int type = info.nChartType;
        t.Section("Info about the series:");
        t.Value("Seriesindex:", BasicNumber(info.nSeriesIndex));
        t.Value("Dataindex:", BasicNumber(info.nDataIndex));
        // Type 51 has no rectangle; type 41 adds the open and close y-positions after it.
        if (type != 51) t.Position(info.nSLeft, info.nSTop, info.nSRight, info.nSBottom);
        if (type == 41) {
            t.Value("Y-pos. Open point:", BasicNumber(info.nSTop2));
            t.Value("Y-pos. Close point:", BasicNumber(info.nSBottom2));
        }
        // The type lists do not overlap, so at most one group of values is printed; a type in none
        // of them, such as 7, shows only the indexes and position.
        if (Among(type, {1, 2, 21, 22, 25, 31})) {
            t.Value("Data value:", BasicNumber(info.nData1));
        } else if (Among(type, {3, 4, 23, 24, 26, 51})) {
            t.Value("Absolut data value:", BasicNumber(info.nData1));
            t.Value("Percent data value:", " " + FixedTwo(info.nData2));
        } else if (Among(type, {5, 6})) {
            t.Value("Starting data:", BasicNumber(info.nData1));
            t.Value("Length data:", " " + FixedTwo(info.nData2));
        } else if (type == 70) {
            t.Value("X-data value:", BasicNumber(info.nData1));
            t.Value("Y-data value:", BasicNumber(info.nData2));
        } else if (type == 41) {
            t.Value("Open data:", BasicNumber(info.nData1));
            t.Value("High data:", BasicNumber(info.nData2));
            t.Value("Low data:", BasicNumber(info.nData3));
            t.Value("Close data:", BasicNumber(info.nData4));
        }
    }

    if (hasGrid) {
        t.Section("Data value, which is correspondent", "to this X/Y location:");
        if (info.nChartType == 70) {
            t.Value("X-data value of 1. axes pair: ", FixedTwo(info.nVirtData1));
            t.Value("Y-data value of 1. axes pair: ", FixedTwo(info.nVirtData2));
            // The second axis pair appears only when both of its values are non-zero.
            if (info.nVirtData3 != 0 && info.nVirtData4 != 0) {
                t.Value("X-data value of 2. axes pair: ", FixedTwo(info.nVirtData3));
                t.Value("Y-data value of 2. axes pair: ", FixedTwo(info.nVirtData4));
            }
        } else {
            t.Value("Data value of the 1. data-axis:", FixedTwo(info.nVirtData1));
            if (info.nVirtData2 != 0) t.Value("Data value of the 2. data-axis:", FixedTwo(info.nVirtData2));
        }
    }
    return t.Take();
}

}  // namespace kvr
