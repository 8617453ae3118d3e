/* kelvra_records.h - every field of the records of kelvra.h as one list.
 *
 * For code that fills or reads records by field name (the designer's translator and
 * its source generators): KVR_RECORD_FIELDS(F) expands
 *
 *     F(record, field)
 *
 * once per field, in each record's order (tKVR_XYAXIS is tKVR_DATAAXIS and is not
 * listed). The library checks the list against the records of kelvra.h when it is
 * built. Include kelvra.h first.
 */
#ifndef KELVRA_RECORDS_H
#define KELVRA_RECORDS_H

/* The list puts no separators between entries, so whatever F expands to must end in its own comma
   or semicolon. For example, with F defined as {#record, #field, offsetof(record, field)}, the
   list fills an array initializer whose first element is {"tKVR_CHART", "nTop", offset of nTop}.
   The entries of each record sit together, so a generator can emit records by walking the list
   once and starting a new record whenever the first argument changes. F pastes each field name as
   a member name, so every spelling here must match its record exactly. */
#define KVR_RECORD_FIELDS(F) \
    F(tKVR_CHART, nTop) \
    F(tKVR_CHART, nLeft) \
    F(tKVR_CHART, nWidth) \
    F(tKVR_CHART, nHeight) \
    F(tKVR_CHART, nBackColor) \
    F(tKVR_CHART, nCtrlStyle) \
    F(tKVR_CHART, nReserved) \
    F(tKVR_CHART, sBgImage) \
    F(tKVR_CHART, sFontName) \
    F(tKVR_CHART, nToolTipWidth) \
    F(tKVR_CHART, nBitmapBKColor) \
    F(tKVR_REGION, nTop) \
    F(tKVR_REGION, nLeft) \
    F(tKVR_REGION, nWidth) \
    F(tKVR_REGION, nHeight) \
    F(tKVR_REGION, sFooter) \
    F(tKVR_REGION, nShowBorder) \
    F(tKVR_CAPTION, nBackColor) \
    F(tKVR_CAPTION, nTextColor) \
    F(tKVR_CAPTION, nFontSize) \
    F(tKVR_CAPTION, nIsBold) \
    F(tKVR_CAPTION, sText) \
    F(tKVR_GRID, nGridBackColor) \
    F(tKVR_GRID, nAsGradient) \
    F(tKVR_GRID, nBicolor) \
    F(tKVR_GRID, nLeft) \
    F(tKVR_GRID, nTop) \
    F(tKVR_GRID, nWidth) \
    F(tKVR_GRID, nHeight) \
    F(tKVR_DATAAXIS, nAlignment) \
    F(tKVR_DATAAXIS, nMinValue) \
    F(tKVR_DATAAXIS, nMaxValue) \
    F(tKVR_DATAAXIS, nTickCount) \
    F(tKVR_DATAAXIS, nFontsize) \
    F(tKVR_DATAAXIS, nTextColor) \
    F(tKVR_DATAAXIS, nLineColor) \
    F(tKVR_DATAAXIS, nLineStyle) \
    F(tKVR_DATAAXIS, nDecimalDigits) \
    F(tKVR_DATAAXIS, nLabelAlignment) \
    F(tKVR_DATAAXIS, sUnit) \
    F(tKVR_DATAAXIS, sText) \
    F(tKVR_DATAAXIS, sLabels) \
    F(tKVR_LABELAXIS, nCount) \
    F(tKVR_LABELAXIS, nTickCount) \
    F(tKVR_LABELAXIS, nAlignment) \
    F(tKVR_LABELAXIS, nFontsize) \
    F(tKVR_LABELAXIS, nTextColor) \
    F(tKVR_LABELAXIS, nTextAlignment) \
    F(tKVR_LABELAXIS, nLineColor) \
    F(tKVR_LABELAXIS, nLineStyle) \
    F(tKVR_LABELAXIS, sText) \
    F(tKVR_LEGEND, nLegendAlign) \
    F(tKVR_LEGEND, nLegendBackColor) \
    F(tKVR_LEGEND, nLegendStyle) \
    F(tKVR_LEGEND, nLegendTextColor) \
    F(tKVR_LEGEND, nLegendFontSize) \
    F(tKVR_LEGEND, nLegendIsBold) \
    F(tKVR_BARSERIES, nType) \
    F(tKVR_BARSERIES, nStyle) \
    F(tKVR_BARSERIES, nIsLucent) \
    F(tKVR_BARSERIES, nColor) \
    F(tKVR_BARSERIES, nIsHorizontal) \
    F(tKVR_BARSERIES, nWhichDataAxis) \
    F(tKVR_BARSERIES, nValueLabelOn) \
    F(tKVR_BARSERIES, nPointsPerColumn) \
    F(tKVR_BARSERIES, nHatchMode) \
    F(tKVR_LINESERIES, nType) \
    F(tKVR_LINESERIES, nStyle) \
    F(tKVR_LINESERIES, nLineStyle) \
    F(tKVR_LINESERIES, nIsLucent) \
    F(tKVR_LINESERIES, nColor) \
    F(tKVR_LINESERIES, nSeriesSymbol) \
    F(tKVR_LINESERIES, nWhichDataAxis) \
    F(tKVR_LINESERIES, nValueLabelOn) \
    F(tKVR_LINESERIES, nHatchMode) \
    F(tKVR_GRIDLESSSERIES, nStyle) \
    F(tKVR_GRIDLESSSERIES, nPieAlignment) \
    F(tKVR_GRIDLESSSERIES, nExplodemode) \
    F(tKVR_GRIDLESSSERIES, nIsLucent) \
    F(tKVR_GRIDLESSSERIES, nValueLabelOn) \
    F(tKVR_GRIDLESSSERIES, nHatchMode) \
    F(tKVR_GRIDLESSSERIES, nStartAngle) \
    F(tKVR_XYSERIES, nColor) \
    F(tKVR_XYSERIES, nStyle) \
    F(tKVR_XYSERIES, nLineStyle) \
    F(tKVR_XYSERIES, nSeriesSymbol) \
    F(tKVR_XYSERIES, nWhichXAxis) \
    F(tKVR_XYSERIES, nWhichYAxis) \
    F(tKVR_XYSERIES, nValueLabelOn) \
    F(tKVR_INFO, nXPos) \
    F(tKVR_INFO, nYPos) \
    F(tKVR_INFO, nXMove) \
    F(tKVR_INFO, nYMove) \
    F(tKVR_INFO, nRegionIndex) \
    F(tKVR_INFO, nRLeft) \
    F(tKVR_INFO, nRTop) \
    F(tKVR_INFO, nRRight) \
    F(tKVR_INFO, nRBottom) \
    F(tKVR_INFO, nSeriesIndex) \
    F(tKVR_INFO, nDataIndex) \
    F(tKVR_INFO, nChartType) \
    F(tKVR_INFO, nSLeft) \
    F(tKVR_INFO, nSTop) \
    F(tKVR_INFO, nSRight) \
    F(tKVR_INFO, nSBottom) \
    F(tKVR_INFO, nSTop2) \
    F(tKVR_INFO, nSBottom2) \
    F(tKVR_INFO, nGLeft) \
    F(tKVR_INFO, nGTop) \
    F(tKVR_INFO, nGRight) \
    F(tKVR_INFO, nGBottom) \
    F(tKVR_INFO, nGCol) \
    F(tKVR_INFO, nGRow) \
    F(tKVR_INFO, nData1) \
    F(tKVR_INFO, nData2) \
    F(tKVR_INFO, nData3) \
    F(tKVR_INFO, nData4) \
    F(tKVR_INFO, nVirtData1) \
    F(tKVR_INFO, nVirtData2) \
    F(tKVR_INFO, nVirtData3) \
    F(tKVR_INFO, nVirtData4) 

#endif /* KELVRA_RECORDS_H */
