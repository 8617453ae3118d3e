/* kelvra_calls.h - every call of kelvra.h as one list.
 *
 * For code that wraps, forwards or records the library (language bindings,
 * test doubles, the library's own exports): KVR_CALLS(X) expands
 *
 *     X(result, name, (parameters), (arguments))
 *
 * once per call, where name is the call without its KVR_ prefix. The library
 * checks this list against the declarations of kelvra.h when it is built, so
 * the two cannot drift apart. Include kelvra.h first.
 */
#ifndef KELVRA_CALLS_H
#define KELVRA_CALLS_H

#define KVR_CALLS(X) \
    X(int32_t, CreateChartI, (void* hParent, int32_t nCtrlId, const tKVR_CHART* chart), (hParent, nCtrlId, chart)) \
    X(int32_t, CreateChartFromFile, \
      (void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nReserved, const char* sText), \
      (hParent, nCtrlId, nLeft, nTop, nReserved, sText)) \
    X(int32_t, RESET, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, Draw, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, DeleteChart, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, SETCTRLBGCOLOR, (int32_t nCtrlId, int32_t nColor), (nCtrlId, nColor)) \
    X(int32_t, SETCTRLSTYLE, (int32_t nCtrlId, int32_t nStyle), (nCtrlId, nStyle)) \
    X(int32_t, SETCTRLFONT, (int32_t nCtrlId, const char* sFontName), (nCtrlId, sFontName)) \
    X(int32_t, SETTOOLTIPWIDTH, (int32_t nCtrlId, int32_t nWidth), (nCtrlId, nWidth)) \
    X(int32_t, AddRegionI, (int32_t nCtrlId, const tKVR_REGION* region), (nCtrlId, region)) \
    X(int32_t, AddCaptionI, (int32_t nCtrlId, int32_t nRegion, const tKVR_CAPTION* caption), \
      (nCtrlId, nRegion, caption)) \
    X(int32_t, AddGridI, (int32_t nCtrlId, int32_t nRegion, const tKVR_GRID* grid), (nCtrlId, nRegion, grid)) \
    X(int32_t, AddDataAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_DATAAXIS* axis), \
      (nCtrlId, nRegion, axis)) \
    X(int32_t, AddXAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis), (nCtrlId, nRegion, axis)) \
    X(int32_t, AddYAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis), (nCtrlId, nRegion, axis)) \
    X(int32_t, AddLabelAxisI, \
      (int32_t nCtrlId, int32_t nRegion, const char* sLabels, const tKVR_LABELAXIS* axis), \
      (nCtrlId, nRegion, sLabels, axis)) \
    X(int32_t, AddLegendI, (int32_t nCtrlId, int32_t nRegion, const char* sEntries, const tKVR_LEGEND* legend), \
      (nCtrlId, nRegion, sEntries, legend)) \
    X(int32_t, AddBarSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const tKVR_BARSERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, series)) \
    X(int32_t, AddLineSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns, \
       int32_t nColumns, const tKVR_LINESERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, series)) \
    X(int32_t, AddGridlessSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColors, \
       int32_t nColors, const tKVR_GRIDLESSSERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, pColors, nColors, series)) \
    X(int32_t, AddXYSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY, int32_t nYCount, \
       const tKVR_XYSERIES* series), \
      (nCtrlId, nRegion, pX, nXCount, pY, nYCount, series)) \
    X(int32_t, AddVolumeBarSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns, \
       int32_t nColumns, int32_t nColor, int32_t nWhichDataAxis), \
      (nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, nColor, nWhichDataAxis)) \
    X(int32_t, AddHighLowSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns, \
       int32_t nColumns, int32_t nStyle, int32_t nWhichDataAxis, int32_t nReserved1, int32_t nReserved2), \
      (nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, nStyle, nWhichDataAxis, nReserved1, nReserved2)) \
    X(int32_t, SetSeriesDataFile, \
      (int32_t nCtrlId, int32_t nRegion, int32_t nSeries, const char* sFile, const char* sLines, \
       const char* sFields, const char* sSeparator, int32_t nWhich), \
      (nCtrlId, nRegion, nSeries, sFile, sLines, sFields, sSeparator, nWhich)) \
    X(int32_t, COBox, \
      (int32_t nCtrlId, int32_t nNumber, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, \
       int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency), \
      (nCtrlId, nNumber, nLeft, nTop, nWidth, nHeight, nStyle, nBackColor, nLineColor, nTransparency)) \
    X(int32_t, COCircle, \
      (int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nWidth, int32_t nStyle, \
       int32_t nBackColor, int32_t nLineColor, int32_t nTransparency), \
      (nCtrlId, nNumber, nCenterX, nCenterY, nWidth, nStyle, nBackColor, nLineColor, nTransparency)) \
    X(int32_t, COLine, \
      (int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount, \
       int32_t nStyle, int32_t nLineColor, int32_t nLineType, int32_t nPenSize, int32_t nStartCap, \
       int32_t nEndCap), \
      (nCtrlId, nNumber, pX, pY, nPointCount, nStyle, nLineColor, nLineType, nPenSize, nStartCap, nEndCap)) \
    X(int32_t, COText, \
      (int32_t nCtrlId, int32_t nNumber, const char* sText, int32_t nLeft, int32_t nTop, int32_t nWidth, \
       int32_t nHeight, int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency, \
       int32_t nLineAlign, int32_t nTextColor, const char* sProperties), \
      (nCtrlId, nNumber, sText, nLeft, nTop, nWidth, nHeight, nStyle, nBackColor, nLineColor, nTransparency, \
       nLineAlign, nTextColor, sProperties)) \
    X(int32_t, COImage, \
      (int32_t nCtrlId, int32_t nNumber, const char* sFile, int32_t nLeft, int32_t nTop, int32_t nWidth, \
       int32_t nHeight), \
      (nCtrlId, nNumber, sFile, nLeft, nTop, nWidth, nHeight)) \
    X(int32_t, COPolygon, \
      (int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount, \
       int32_t nBackColor, int32_t nLineColor, int32_t nLineType, int32_t nTransparency), \
      (nCtrlId, nNumber, pX, pY, nPointCount, nBackColor, nLineColor, nLineType, nTransparency)) \
    X(int32_t, COSymbol, \
      (int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nStyle, int32_t nColor), \
      (nCtrlId, nNumber, nCenterX, nCenterY, nStyle, nColor)) \
    X(int32_t, SetHelpingGrid, (int32_t nCtrlId, int32_t nSize, int32_t nColor), (nCtrlId, nSize, nColor)) \
    X(int32_t, SPLIT2DOUBLE, (const char* sText, KVR_DOUBLEARRAY* pArray), (sText, pArray)) \
    X(int32_t, SPLIT2LONG, (const char* sText, KVR_LONGARRAY* pArray), (sText, pArray)) \
    X(void, FreeDoubleArray, (KVR_DOUBLEARRAY* pArray), (pArray)) \
    X(void, FreeLongArray, (KVR_LONGARRAY* pArray), (pArray)) \
    X(int32_t, Draw2File, (int32_t nCtrlId, const char* sFile, int32_t nWidth, int32_t nHeight, int32_t nScale), \
      (nCtrlId, sFile, nWidth, nHeight, nScale)) \
    X(int32_t, Draw2Printer, \
      (int32_t nCtrlId, void* hPrinterDC, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, \
       int32_t nReserved), \
      (nCtrlId, hPrinterDC, nLeft, nTop, nWidth, nHeight, nReserved)) \
    X(int32_t, WRITEKVRFILE, (int32_t nCtrlId, const char* sFile), (nCtrlId, sFile)) \
    X(int32_t, GETINFO, (int32_t nCtrlId, int32_t nX, int32_t nY, tKVR_INFO* pInfo), (nCtrlId, nX, nY, pInfo)) \
    X(double, GETVERSION, (void), ()) \
    X(const char*, ErrorText, (int32_t nCode), (nCode))

#endif /* KELVRA_CALLS_H */
