// An editor without windows: a document, the call log in place of the library, the
// in-memory control surface and a user interface that records what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "call_log_sink.h"
#include "control_surface.h"
#include "datastring.h"
#include "doc_fixture.h"
#include "editor_ui.h"
#include "file_io.h"
#include "page_state.h"
#include "preview_builder.h"

// Each example chart we ship, read into the document as Open reads it; `look` then gets
// the file's name and what saving it would write.
inline void ForEachExampleChart(kvr::ChartDocument& doc,
                                const std::function<void(const std::string& name, const std::string& saved)>& look) {
    for (const auto& entry : std::filesystem::directory_iterator(KVR_EXAMPLE_CHARTS)) {
        if (entry.path().extension() != ".kvr") continue;
        std::string text;
        ASSERT_TRUE(kvr::ReadWholeFile(entry.path().string(), text)) << entry.path();
        kvr::PrepareForOpen(doc);
        ASSERT_TRUE(kvr::ReadDataStringText(doc, text)) << entry.path();
        look(entry.path().filename().string(), kvr::WriteDataString(doc, ""));
    }
}

class RecordingUi : public kvr::EditorUi {
public:
    std::vector<std::string> asked;
    std::vector<std::string> fonts = {"Arial", "Courier New", "Tahoma", "Times New Roman", "Verdana"};
    // Run while the picker is "open": what the user does meanwhile.
    std::function<void(int listId, int32_t current)> whilePicking;
    std::function<void(int slot, int type)> whileEditingObject;

    void* Owner() override { return nullptr; }
    void OpenColorPicker(int listId, int32_t current) override {
        asked.push_back("picker " + std::to_string(listId) + " from " + std::to_string(current));
        if (whilePicking) whilePicking(listId, current);
    }
    void Beep() override { asked.push_back("beep"); }
    std::vector<std::string> FontFamilies() override { return fonts; }
    void OpenSeriesDialog(int region, int series) override {
        asked.push_back("series " + std::to_string(region) + " " + std::to_string(series));
    }
    void CloseDialog() override { asked.push_back("close"); }
    void OpenObjectEditor(int slot, int type) override {
        asked.push_back("object " + std::to_string(slot) + " " + std::to_string(type));
        if (whileEditingObject) whileEditingObject(slot, type);
    }
    // The clipboard's text and the user's number format.
    std::string clipboard;
    kvr::NumberLocale numbers = kvr::EnglishNumberLocale();
    std::string ClipboardText() override { return clipboard; }
    bool PutOnClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    kvr::NumberLocale Numbers() override { return numbers; }
};

class EditorTest : public ::testing::Test {
protected:
    std::unique_ptr<kvr::ChartDocument> owned = NewChart();
    kvr::ChartDocument& doc = *owned;
    kvr::CallLogSink sink;
    kvr::FixedLayout layout{kvr::OriginBesideTabs(19, 325), nullptr};
    kvr::PageState pages;
    kvr::EditorContext ctx{doc, pages, sink, layout};
    RecordingUi ui;
    kvr::MemorySurface surface;

    // How many times the preview was rebuilt (reset) and re-created since the last call.
    int Rebuilds() { return Take("KVR_RESET"); }
    int Recreates() { return Take("KVR_CreateChartI"); }

private:
    int Take(const char* name) {
        const int n = static_cast<int>(sink.Count(name));
        std::erase_if(sink.lines, [name](const std::string& l) { return l.rfind(std::string(name) + "(", 0) == 0; });
        return n;
    }
};
