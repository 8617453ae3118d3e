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
    X(int32_t, CreateChart, \
      (void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, \
       int32_t nBackColor, int32_t nCtrlStyle, int32_t nReserved, const char* sBgImage, const char* sFontName, \
       int32_t nToolTipWidth, int32_t nBitmapBKColor), \
      (hParent, nCtrlId, nLeft, nTop, nWidth, nHeight, nBackColor, nCtrlStyle, nReserved, sBgImage, sFontName, \
       nToolTipWidth, nBitmapBKColor)) \
    X(int32_t, CreateChartOnDCI, (void* hDC, int32_t nCtrlId, const tKVR_CHART* chart), (hDC, nCtrlId, chart)) \
    X(int32_t, CreateChartOnDC, \
      (void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, \
       int32_t nBackColor, int32_t nCtrlStyle, int32_t nReserved, const char* sBgImage, const char* sFontName, \
       int32_t nBitmapBKColor), \
      (hDC, nCtrlId, nLeft, nTop, nWidth, nHeight, nBackColor, nCtrlStyle, nReserved, sBgImage, sFontName, \
       nBitmapBKColor)) \
    X(int32_t, CreateChartFromFileOnDC, \
      (void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nReserved, const char* sText), \
      (hDC, nCtrlId, nLeft, nTop, nReserved, sText)) \
    X(int32_t, CreateChartIVB, (void* hParent, int32_t nCtrlId, const tKVR_CHARTVB* chart), \
      (hParent, nCtrlId, chart)) \
    X(int32_t, CreateChartOnDCIVB, (void* hDC, int32_t nCtrlId, const tKVR_CHARTVB* chart), (hDC, nCtrlId, chart)) \
    X(int32_t, RESET, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, Draw, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, DeleteChart, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, Paint, (int32_t nCtrlId), (nCtrlId)) \
    X(int32_t, SetCtrlSize, (int32_t nCtrlId, int32_t nWidthChange, int32_t nHeightChange, int32_t nRedraw), \
      (nCtrlId, nWidthChange, nHeightChange, nRedraw)) \
    X(int32_t, SetCtrlPos, (int32_t nCtrlId, int32_t nXMove, int32_t nYMove, int32_t nRedraw), \
      (nCtrlId, nXMove, nYMove, nRedraw)) \
    X(int32_t, SETCTRLBGCOLOR, (int32_t nCtrlId, int32_t nColor), (nCtrlId, nColor)) \
    X(int32_t, SETCTRLSTYLE, (int32_t nCtrlId, int32_t nStyle), (nCtrlId, nStyle)) \
    X(int32_t, SETCTRLFONT, (int32_t nCtrlId, const char* sFontName), (nCtrlId, sFontName)) \
    X(int32_t, SETTOOLTIPWIDTH, (int32_t nCtrlId, int32_t nWidth), (nCtrlId, nWidth)) \
    X(int32_t, AddRegionI, (int32_t nCtrlId, const tKVR_REGION* region), (nCtrlId, region)) \
    X(int32_t, AddRegion, \
      (int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight, const char* sFooter, \
       int32_t nShowBorder), \
      (nCtrlId, nLeft, nTop, nWidth, nHeight, sFooter, nShowBorder)) \
    X(int32_t, AddCaptionI, (int32_t nCtrlId, int32_t nRegion, const tKVR_CAPTION* caption), \
      (nCtrlId, nRegion, caption)) \
    X(int32_t, AddCaption, \
      (int32_t nCtrlId, int32_t nRegion, const char* sText, int32_t nBackColor, int32_t nTextColor, \
       int32_t nFontSize, int32_t nIsBold), \
      (nCtrlId, nRegion, sText, nBackColor, nTextColor, nFontSize, nIsBold)) \
    X(int32_t, AddGridI, (int32_t nCtrlId, int32_t nRegion, const tKVR_GRID* grid), (nCtrlId, nRegion, grid)) \
    X(int32_t, AddGrid, \
      (int32_t nCtrlId, int32_t nRegion, int32_t nGridBackColor, int32_t nAsGradient, int32_t nLeft, int32_t nTop, \
       int32_t nWidth, int32_t nHeight, int32_t nBicolor), \
      (nCtrlId, nRegion, nGridBackColor, nAsGradient, nLeft, nTop, nWidth, nHeight, nBicolor)) \
    X(int32_t, AddDataAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_DATAAXIS* axis), \
      (nCtrlId, nRegion, axis)) \
    X(int32_t, AddDataAxis, \
      (int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue, double nMaxValue, \
       int32_t nTickCount, int32_t nFontsize, int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle, \
       int32_t nDecimalDigits, const char* sUnit, const char* sText, const char* sLabels, \
       int32_t nLabelAlignment), \
      (nCtrlId, nRegion, nAlignment, nMinValue, nMaxValue, nTickCount, nFontsize, nTextColor, nLineColor, \
       nLineStyle, nDecimalDigits, sUnit, sText, sLabels, nLabelAlignment)) \
    X(int32_t, AddXAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis), (nCtrlId, nRegion, axis)) \
    X(int32_t, AddXAxis, \
      (int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue, double nMaxValue, \
       int32_t nTickCount, int32_t nFontsize, int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle, \
       int32_t nDecimalDigits, const char* sUnit, const char* sText, const char* sLabels, \
       int32_t nLabelAlignment), \
      (nCtrlId, nRegion, nAlignment, nMinValue, nMaxValue, nTickCount, nFontsize, nTextColor, nLineColor, \
       nLineStyle, nDecimalDigits, sUnit, sText, sLabels, nLabelAlignment)) \
    X(int32_t, AddYAxisI, (int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis), (nCtrlId, nRegion, axis)) \
    X(int32_t, AddYAxis, \
      (int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue, double nMaxValue, \
       int32_t nTickCount, int32_t nFontsize, int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle, \
       int32_t nDecimalDigits, const char* sUnit, const char* sText, const char* sLabels, \
       int32_t nLabelAlignment), \
      (nCtrlId, nRegion, nAlignment, nMinValue, nMaxValue, nTickCount, nFontsize, nTextColor, nLineColor, \
       nLineStyle, nDecimalDigits, sUnit, sText, sLabels, nLabelAlignment)) \
    X(int32_t, AddLabelAxisI, \
      (int32_t nCtrlId, int32_t nRegion, const char* sLabels, const tKVR_LABELAXIS* axis), \
      (nCtrlId, nRegion, sLabels, axis)) \
    X(int32_t, AddLabelAxis, \
      (int32_t nCtrlId, int32_t nRegion, const char* sLabels, int32_t nCount, int32_t nTickCount, \
       int32_t nAlignment, int32_t nFontsize, int32_t nTextColor, int32_t nTextAlignment, int32_t nLineColor, \
       int32_t nLineStyle, const char* sText), \
      (nCtrlId, nRegion, sLabels, nCount, nTickCount, nAlignment, nFontsize, nTextColor, nTextAlignment, \
       nLineColor, nLineStyle, sText)) \
    X(int32_t, AddLegendI, (int32_t nCtrlId, int32_t nRegion, const char* sEntries, const tKVR_LEGEND* legend), \
      (nCtrlId, nRegion, sEntries, legend)) \
    X(int32_t, AddLegend, \
      (int32_t nCtrlId, int32_t nRegion, const char* sEntries, int32_t nLegendAlign, int32_t nLegendBackColor, \
       int32_t nLegendStyle, int32_t nLegendTextColor, int32_t nLegendFontSize, int32_t nLegendIsBold), \
      (nCtrlId, nRegion, sEntries, nLegendAlign, nLegendBackColor, nLegendStyle, nLegendTextColor, \
       nLegendFontSize, nLegendIsBold)) \
    X(int32_t, AddBarSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const tKVR_BARSERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, series)) \
    X(int32_t, AddBarSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, int32_t nType, int32_t nStyle, \
       int32_t nIsLucent, int32_t nColor, int32_t nIsHorizontal, int32_t nWhichDataAxis, int32_t nValueLabelOn, \
       int32_t nPointsPerColumn, int32_t nHatchMode), \
      (nCtrlId, nRegion, pValues, nCount, nType, nStyle, nIsLucent, nColor, nIsHorizontal, nWhichDataAxis, \
       nValueLabelOn, nPointsPerColumn, nHatchMode)) \
    X(int32_t, AddLineSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns, \
       int32_t nColumns, const tKVR_LINESERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, series)) \
    X(int32_t, AddLineSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns, \
       int32_t nColumns, int32_t nType, int32_t nStyle, int32_t nLineStyle, int32_t nIsLucent, int32_t nColor, \
       int32_t nSeriesSymbol, int32_t nWhichDataAxis, int32_t nValueLabelOn, int32_t nHatchMode), \
      (nCtrlId, nRegion, pValues, nCount, pColumns, nColumns, nType, nStyle, nLineStyle, nIsLucent, nColor, \
       nSeriesSymbol, nWhichDataAxis, nValueLabelOn, nHatchMode)) \
    X(int32_t, AddGridlessSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColors, \
       int32_t nColors, const tKVR_GRIDLESSSERIES* series), \
      (nCtrlId, nRegion, pValues, nCount, pColors, nColors, series)) \
    X(int32_t, AddGridlessSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColors, \
       int32_t nColors, int32_t nStyle, int32_t nPieAlignment, int32_t nExplodemode, int32_t nIsLucent, \
       int32_t nValueLabelOn, int32_t nHatchMode, int32_t nStartAngle), \
      (nCtrlId, nRegion, pValues, nCount, pColors, nColors, nStyle, nPieAlignment, nExplodemode, nIsLucent, \
       nValueLabelOn, nHatchMode, nStartAngle)) \
    X(int32_t, AddXYSeriesI, \
      (int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY, int32_t nYCount, \
       const tKVR_XYSERIES* series), \
      (nCtrlId, nRegion, pX, nXCount, pY, nYCount, series)) \
    X(int32_t, AddXYSeries, \
      (int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY, int32_t nYCount, \
       int32_t nColor, int32_t nStyle, int32_t nLineStyle, int32_t nSeriesSymbol, int32_t nWhichXAxis, \
       int32_t nWhichYAxis, int32_t nValueLabelOn), \
      (nCtrlId, nRegion, pX, nXCount, pY, nYCount, nColor, nStyle, nLineStyle, nSeriesSymbol, nWhichXAxis, \
       nWhichYAxis, nValueLabelOn)) \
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
    X(int32_t, SetWatermark, \
      (const char* sText, int32_t nColor, int32_t nTransparency, int32_t nAlignment, int32_t nFontSize), \
      (sText, nColor, nTransparency, nAlignment, nFontSize)) \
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
