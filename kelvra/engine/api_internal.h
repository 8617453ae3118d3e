// The library's calls without their lock and guard, for code inside the
// library that already holds the lock (the chart-file builder). Arguments and
// results are those of the KVR_* functions of the same name.
#pragma once

#include <cstdint>
#include <mutex>

#include "kelvra.h"

namespace kelvra {
// The lock every KVR_* call holds; same-thread calls may nest.
std::recursive_mutex& ApiLock();
}  // namespace kelvra

namespace kelvra::api {

int32_t CreateChartI(void* hParent, int32_t nCtrlId, const tKVR_CHART* chart);
int32_t RESET(int32_t nCtrlId);
int32_t Draw(int32_t nCtrlId);
int32_t SETCTRLBGCOLOR(int32_t nCtrlId, int32_t nColor);
int32_t SETCTRLSTYLE(int32_t nCtrlId, int32_t nStyle);
int32_t SETCTRLFONT(int32_t nCtrlId, const char* sFontName);
int32_t SETTOOLTIPWIDTH(int32_t nCtrlId, int32_t nWidth);
int32_t AddRegionI(int32_t nCtrlId, const tKVR_REGION* region);
int32_t AddCaptionI(int32_t nCtrlId, int32_t nRegion, const tKVR_CAPTION* caption);
int32_t AddGridI(int32_t nCtrlId, int32_t nRegion, const tKVR_GRID* grid);
int32_t AddDataAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_DATAAXIS* axis);
int32_t AddLabelAxisI(int32_t nCtrlId, int32_t nRegion, const char* sLabels, const tKVR_LABELAXIS* axis);
int32_t AddLegendI(int32_t nCtrlId, int32_t nRegion, const char* sEntries, const tKVR_LEGEND* legend);
int32_t AddBarSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                      const tKVR_BARSERIES* series);
int32_t AddLineSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount, const int32_t* pColumns,
                       int32_t nColumns, const tKVR_LINESERIES* series);
int32_t AddGridlessSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                           const int32_t* pColors, int32_t nColors, const tKVR_GRIDLESSSERIES* series);
int32_t AddXYSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount, const double* pY,
                     int32_t nYCount, const tKVR_XYSERIES* series);
int32_t AddVolumeBarSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                           const int32_t* pColumns, int32_t nColumns, int32_t nColor, int32_t nWhichDataAxis);
int32_t AddHighLowSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                         const int32_t* pColumns, int32_t nColumns, int32_t nStyle, int32_t nWhichDataAxis,
                         int32_t nReserved1, int32_t nReserved2);
int32_t SetSeriesDataFile(int32_t nCtrlId, int32_t nRegion, int32_t nSeries, const char* sFile, const char* sLines,
                          const char* sFields, const char* sSeparator, int32_t nWhich);
int32_t COBox(int32_t nCtrlId, int32_t nNumber, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
              int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency);
int32_t COCircle(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nWidth, int32_t nStyle,
                 int32_t nBackColor, int32_t nLineColor, int32_t nTransparency);
int32_t COLine(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount,
               int32_t nStyle, int32_t nLineColor, int32_t nLineType, int32_t nPenSize, int32_t nStartCap,
               int32_t nEndCap);
int32_t COText(int32_t nCtrlId, int32_t nNumber, const char* sText, int32_t nLeft, int32_t nTop, int32_t nWidth,
               int32_t nHeight, int32_t nStyle, int32_t nBackColor, int32_t nLineColor, int32_t nTransparency,
               int32_t nLineAlign, int32_t nTextColor, const char* sProperties);
int32_t COImage(int32_t nCtrlId, int32_t nNumber, const char* sFile, int32_t nLeft, int32_t nTop, int32_t nWidth,
                int32_t nHeight);
int32_t COPolygon(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY, int32_t nPointCount,
                  int32_t nBackColor, int32_t nLineColor, int32_t nLineType, int32_t nTransparency);
int32_t COSymbol(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY, int32_t nStyle, int32_t nColor);
int32_t SetHelpingGrid(int32_t nCtrlId, int32_t nSize, int32_t nColor);
int32_t SPLIT2DOUBLE(const char* sText, KVR_DOUBLEARRAY* pArray);
int32_t SPLIT2LONG(const char* sText, KVR_LONGARRAY* pArray);
int32_t Draw2File(int32_t nCtrlId, const char* sFile, int32_t nWidth, int32_t nHeight, int32_t nReserved);
int32_t Draw2Printer(int32_t nCtrlId, void* hPrinterDC, int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
                     int32_t nReserved);
int32_t WRITEKVRFILE(int32_t nCtrlId, const char* sFile);
int32_t AddXAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis);
int32_t AddYAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis);
int32_t CreateChartFromFile(void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nReserved,
                            const char* sText);
int32_t GETINFO(int32_t nCtrlId, int32_t nX, int32_t nY, tKVR_INFO* pInfo);

}  // namespace kelvra::api
