// Registration of kelvrax.dll through the system's regsvr32: for the machine by default,
// for the current user only with /n /i:user (no administrator rights needed), and
// gone again after /u. Wine looks classes up among the machine's only, so objects are
// created from the machine's registration here.
#include <gtest/gtest.h>

#include <objbase.h>
#include <oleauto.h>

#include <string>

#include "kelvrax_h.h"
#include "kelvrax_test_support.h"

using namespace kvrx_test;

namespace {

constexpr wchar_t kClsid[] = L"{CA3B6EF7-ABEB-4332-8E4C-99D07603DC19}";
constexpr wchar_t kLibid[] = L"{E555C630-61F9-462A-95CB-542ED4718F9E}";

std::wstring Value(HKEY root, const std::wstring& key, const wchar_t* name = nullptr) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof buffer;
    const std::wstring path = L"Software\\Classes\\" + key;
    if (RegGetValueW(root, path.c_str(), name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return L"<none>";
    return buffer;
}

bool Exists(HKEY root, const std::wstring& key) {
    HKEY k = nullptr;
    const std::wstring path = L"Software\\Classes\\" + key;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
    RegCloseKey(k);
    return true;
}

const wchar_t* Platform() { return sizeof(void*) == 8 ? L"win64" : L"win32"; }

class RegistrationTest : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override {
        // Whatever happened, the prefix ends without the control.
        UnregisterControl(false);
        UnregisterControl(true);
    }
};

TEST_P(RegistrationTest, WritesTheClassTheLibraryAndTheInterfacesAndRemovesThem) {
    const bool machine = GetParam();
    const HKEY root = machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const HKEY other = machine ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    std::string log;
    ASSERT_TRUE(RegisterControl(machine, &log)) << log;
    const std::wstring cls = std::wstring(L"CLSID\\") + kClsid;
    EXPECT_EQ(Value(root, cls + L"\\InprocServer32"), ControlDll());
    EXPECT_EQ(Value(root, cls + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(Value(root, cls + L"\\ProgID"), L"Kelvra.KelvraX.1");
    EXPECT_EQ(Value(root, cls + L"\\VersionIndependentProgID"), L"Kelvra.KelvraX");
    EXPECT_EQ(Value(root, cls + L"\\TypeLib"), kLibid);
    EXPECT_TRUE(Exists(root, cls + L"\\Control"));
    EXPECT_TRUE(Exists(root, cls + L"\\Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}"));
    EXPECT_EQ(Value(root, L"Kelvra.KelvraX\\CLSID"), kClsid);
    EXPECT_EQ(Value(root, L"Kelvra.KelvraX\\CurVer"), L"Kelvra.KelvraX.1");
    EXPECT_EQ(Value(root, std::wstring(L"TypeLib\\") + kLibid + L"\\1.0\\0\\" + Platform()), ControlDll());
    // Dual interfaces go through the type library's marshaller in other apartments.
    const std::wstring region = L"Interface\\{9BFB7C70-8192-4C12-BF33-7B3D36C67154}";
    EXPECT_EQ(Value(root, region), L"IKelvraRegion");
    EXPECT_EQ(Value(root, region + L"\\ProxyStubClsid32"), L"{00020424-0000-0000-C000-000000000046}");
    EXPECT_EQ(Value(root, region + L"\\TypeLib"), kLibid);
    EXPECT_EQ(Value(root, L"Interface\\{A13AF96A-59D5-4EA2-B87C-C278CD14F641}"), L"DKelvraXEvents");
    // Nothing lands in the other scope.
    EXPECT_FALSE(Exists(other, cls));

    ASSERT_TRUE(UnregisterControl(machine, &log)) << log;
    EXPECT_FALSE(Exists(root, cls));
    EXPECT_FALSE(Exists(root, L"Kelvra.KelvraX"));
    EXPECT_FALSE(Exists(root, L"Kelvra.KelvraX.1"));
    EXPECT_FALSE(Exists(root, std::wstring(L"TypeLib\\") + kLibid));
    EXPECT_FALSE(Exists(root, region));
}

INSTANTIATE_TEST_SUITE_P(Scopes, RegistrationTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Machine" : "User";
                         });

TEST(Registration, AnUnknownScopeIsRefused) {
    std::string output;
    const std::wstring cmd = L"regsvr32.exe /s /n /i:everyone \"" + ControlDll() + L"\"";
    EXPECT_NE(RunProcess(cmd, L"", &output), 0) << output;
    EXPECT_FALSE(Exists(HKEY_LOCAL_MACHINE, std::wstring(L"CLSID\\") + kClsid));
    EXPECT_FALSE(Exists(HKEY_CURRENT_USER, std::wstring(L"CLSID\\") + kClsid));
}

// Registered for the machine, the class is found by its program identifier, created,
// and its type library found through the registry as early-binding tools find it.
TEST(Registration, TheRegisteredControlIsCreatedByItsProgramIdentifier) {
    std::string log;
    ASSERT_TRUE(RegisterControl(true, &log)) << log;
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(L"Kelvra.KelvraX", &clsid), S_OK);
        EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_KelvraX));
        IKelvraX* control = nullptr;
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IKelvraX,
                                   reinterpret_cast<void**>(&control)),
                  S_OK);
        double version = 0;
        EXPECT_EQ(control->get_Version(&version), S_OK);
        EXPECT_GT(version, 0.0);
        control->Release();
        ITypeLib* lib = nullptr;
        ASSERT_EQ(LoadRegTypeLib(LIBID_Kelvra, 1, 0, 0, &lib), S_OK);
        lib->Release();
    }
    CoUninitialize();
    ASSERT_TRUE(UnregisterControl(true, &log)) << log;
    CLSID gone{};
    EXPECT_NE(CLSIDFromProgID(L"Kelvra.KelvraX", &gone), S_OK);
}

}  // namespace
