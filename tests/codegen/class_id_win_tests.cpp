// The class identifier of the ActiveX control through the system's registration lookup,
// under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "activex_source.h"
#include "class_id.h"
#include "codegen_fixture.h"
#include "source_names.h"

using namespace kvr;

namespace {

// Braced identifier that the guard writes as the default value of the CLSID subkey. Lookups are
// expected to return it unchanged, and the ASP page is expected to show it without braces.
constexpr char kClassId[] = "{3F1C2A64-8D0B-4E57-9A21-6C7B5D4E3F10}";

// Registers a program identifier for the lifetime of the guard.
class ScopedProgId {
public:
    // Creates HKEY_CLASSES_ROOT\<progId>\CLSID and writes kClassId as its unnamed REG_SZ value.
    // ok_ ends true only when both calls return ERROR_SUCCESS, and the key handle is closed only
    // if it was opened.
    explicit ScopedProgId(const std::string& progId) : progId_(progId) {
        HKEY key = nullptr;
        const std::string path = progId_ + "\\CLSID";
        ok_ = RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) ==
              ERROR_SUCCESS;
        if (ok_) {
            // sizeof kClassId counts the terminating NUL, so the stored REG_SZ data ends with it.
            ok_ = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kClassId), sizeof kClassId) ==
                  ERROR_SUCCESS;
            RegCloseKey(key);
        }
    }
    // Removes the whole ProgID tree even when construction failed, so later lookups in the same
    // process see nothing registered.
    ~ScopedProgId() { RegDeleteTreeA(HKEY_CLASSES_ROOT, progId_.c_str()); }
    // Copying is deleted so that exactly one guard deletes the tree it created.
    ScopedProgId(const ScopedProgId&) = delete;
    ScopedProgId& operator=(const ScopedProgId&) = delete;
    bool ok() const { return ok_; }

private:
    std::string progId_;
    bool ok_ = false;
};

// An unknown name, an empty name and a name carrying an embedded NUL byte all give the empty
// string.
TEST(ClassIdWinTest, UnregisteredProgIdHasNoClassId) {
    EXPECT_EQ(ClassIdFromProgId("KVRDesigner.NoSuchControl"), "");
    EXPECT_EQ(ClassIdFromProgId(""), "");
    EXPECT_EQ(ClassIdFromProgId(std::string_view("Kelvra\0X", 8)), "");
}

TEST(ClassIdWinTest, RegisteredProgId) {
    ScopedProgId registered("KVRDesigner.TestControl");
    ASSERT_TRUE(registered.ok());
    EXPECT_EQ(ClassIdFromProgId("KVRDesigner.TestControl"), kClassId);
}

// With the control registered, an ASP page names its class without braces; without it,
// the empty identifier.
TEST(ClassIdWinTest, AspPageNamesTheRegisteredControl) {
    // Before registration the lookup is empty, and the generated page falls back to kEmptyClassId
    // right after "CLSID:".
    auto doc = NewChart();
    SourceContext ctx;
    ctx.sClassId = LookUpKelvraClassId();
    EXPECT_EQ(ctx.sClassId, "");
    EXPECT_NE(GenerateActiveXSource(*doc, kActiveXCompact, kDevAsp, ctx).find("CLSID:" + std::string(kEmptyClassId) + "\""),
              std::string::npos);
    {
        // The guard's scope closes before the page is generated below, so the expected identifier
        // there must come from ctx.sClassId, not from the registry.
        ScopedProgId registered{std::string(kKelvraProgId)};
        ASSERT_TRUE(registered.ok());
        ctx.sClassId = LookUpKelvraClassId();
        EXPECT_EQ(ctx.sClassId, kClassId);
    }
    const std::string text = GenerateActiveXSource(*doc, kActiveXCompact, kDevAsp, ctx);
    // Only the first line, up to the first CRLF, is compared.
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "    ' <OBJECT ID=\"KelvraX1\" WIDTH=100% HEIGHT=100% "
              "CLASSID=\"CLSID:3F1C2A64-8D0B-4E57-9A21-6C7B5D4E3F10\"></OBJECT>");
}

}  // namespace
