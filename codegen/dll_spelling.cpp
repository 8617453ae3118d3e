#include "dll_spelling.h"

#include "source_names.h"

namespace kvr {

namespace {

constexpr DllSpelling kSpellings[] = {
    {
        kDevPowerBasic,
        "    Local ", " AS LONG", "%ID_KVR1", "%TRUE", "%FALSE", "szTemp", "szTemp AS ASCIIZ * 2000",
        "", "(0)", "(", ")", "", false,
        "    ReDim aData(0) AS DOUBLE\r\n"
        "    ReDim aData2(0) AS DOUBLE\r\n"
        "    ReDim aPPC(0) AS LONG\r\n"
        "    ReDim aColor(0) AS LONG\r\n",
        "    ReDim aXPos(0) AS LONG\r\n"
        "    ReDim aYPos(0) AS LONG\r\n",
        "    nRetVal = KVR_CreateChart(hParentDlg,%ID_KVR1,", true,
        "    nRetVal = KVR_CreateChartI(hParentDlg, %ID_KVR1, tChart)",
        "sTemp AS ASCIIZ * 5000",
        "    nRetVal = KVR_CreateChartFromFile(hParentDlg,%ID_KVR1,10,10,0,sTemp)",
        "    nRetVal = KVR_SetWatermark($KVR_USERWM,%KVR_USERWMCOLOR,%KVR_USERWMLUCENT,%KVR_USERWMALIGN,%KVR_USERFONTSIZE)",
        kEnumSeriesStyle,
        false,
    },
    {
        kDevVb6Dll,
        "    Dim ", " AS LONG", "ID_KVR1", "TRUE", "FALSE", "sTemp", "",
        "", "(0)", "(", ")", "", false,
        "    ReDim aData(0) AS DOUBLE\r\n"
        "    ReDim aData2(0) AS DOUBLE\r\n"
        "    ReDim aPPC(0) AS LONG\r\n"
        "    ReDim aColor(0) AS LONG\r\n",
        "    ReDim aXPos(0) AS LONG\r\n"
        "    ReDim aYPos(0) AS LONG\r\n",
        "    nRetVal = KVR_CreateChartOnDC(Me.hDC,ID_KVR1,", false,
        "    nRetVal = KVR_CreateChartOnDCI(Me.hDC, ID_KVR1, tChart)",
        "sTemp AS STRING",
        "    nRetVal = KVR_CreateChartFromFileOnDC(Me.hDC,ID_KVR1,10,10,0,sTemp)",
        "    nRetVal = KVR_SetWatermark(KVR_USERWM,KVR_USERWMCOLOR,KVR_USERWMLUCENT,KVR_USERWMALIGN,KVR_USERFONTSIZE)",
        kEnumObjectLineStyle,
        false,
    },
    {
        kDevBcx,
        "    Dim ", " AS LONG", "ID_KVR1", "TRUE", "FALSE", "sTemp", "",
        "&", "", "[", "]", "", true,
        "    DIM DYNAMIC aData[0] AS DOUBLE\r\n"
        "    DIM DYNAMIC aData2[0] AS DOUBLE\r\n"
        "    DIM DYNAMIC aPPC[0]  AS LONG\r\n"
        "    DIM DYNAMIC aColor[0] AS LONG\r\n",
        "    DIM DYNAMIC aXPos[0] AS LONG\r\n"
        "    DIM DYNAMIC aYPos[0] AS LONG\r\n",
        "    nRetVal = KVR_CreateChart(hParentDlg,ID_KVR1,", true,
        "    nRetVal = KVR_CreateChartI(hParentDlg, ID_KVR1, &tChart)",
        "sTemp AS STRING * 5000",
        "    nRetVal = KVR_CreateChartFromFile(hParentDlg,ID_KVR1,10,10,0,sTemp)",
        "    nRetVal = KVR_SetWatermark(KVR_USERWM,KVR_USERWMCOLOR,KVR_USERWMLUCENT,KVR_USERWMALIGN,KVR_USERFONTSIZE)",
        kEnumSeriesStyle,
        true,
    },
    {
        kDevVbNetDll,
        "    Dim ", " AS INTEGER", "ID_KVR1", "TRUE", "FALSE", "sTemp", "",
        "", "(0)", "(", ")", "Kelvra.", false,
        // One element each, as the other systems dimension them: a list read from a file
        // still passes its array's first element, which VB .NET must have.
        "    Dim aData(0) AS DOUBLE\r\n"
        "    Dim aData2(0) AS DOUBLE\r\n"
        "    Dim aPPC(0) AS INTEGER\r\n"
        "    Dim aColor(0) AS INTEGER\r\n",
        "    Dim aXPos(0) AS INTEGER\r\n"
        "    Dim aYPos(0) AS INTEGER\r\n",
        "    nRetVal = KVR_CreateChartOnDC(hDC,ID_KVR1,", false,
        "    nRetVal = KVR_CreateChartOnDCI(hDC, ID_KVR1, tChart)",
        "sTemp AS STRING",
        "    nRetVal = KVR_CreateChartFromFileOnDC(hDC,ID_KVR1,10,10,0,sTemp)",
        "    nRetVal = KVR_SetWatermark(KVR_USERWM,KVR_USERWMCOLOR,KVR_USERWMLUCENT,KVR_USERWMALIGN,KVR_USERFONTSIZE)",
        kEnumSeriesStyle,
        false,
    },
};

}  // namespace

const DllSpelling& SpellingFor(int code) {
    for (const DllSpelling& s : kSpellings)
        if (s.code == code) return s;
    return kSpellings[0];
}

}  // namespace kvr
