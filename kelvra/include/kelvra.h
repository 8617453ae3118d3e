/* kelvra.h - the Kelvra charting library, C interface.
 *
 * Charts are addressed by a control id of your choice. Build a chart with
 * KVR_CreateChartI, add regions and their elements, then draw it, export it
 * (KVR_Draw2File) or print it. A chart created with parent window 0 is
 * off-screen: it has no window but can be built, drawn and exported.
 *
 * Call order for one chart:
 *   KVR_CreateChartI (or KVR_RESET to empty an existing chart)
 *   per region: KVR_AddRegionI, then with its number n (1 = the first region
 *     added, 2 = the second, ...): caption, grid, axes, legend, series
 *   custom objects, KVR_SetHelpingGrid
 *   KVR_Draw / KVR_Draw2File
 *
 * Every function returns a 32-bit result: 0 or a count on success, a negative
 * KVR_ERR_* code on failure. A rejected call changes nothing. Texts are
 * zero-terminated; UTF-8 and Windows-1252 are both accepted. Lists inside a
 * text are separated by "*".
 *
 * Colours are 32-bit ARGB values. 0 takes the library's default for that
 * element (for series the next colour of the default palette), -2
 * (0xFFFFFFFE) is transparent. A non-zero colour with alpha 0 is taken as an
 * opaque RGB value.
 *
 * All calls of one process share one chart table; call the library from one
 * thread at a time.
 */
#ifndef KELVRA_H
#define KELVRA_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  define KVR_CALL __stdcall
#  if defined(KVR_BUILD_DLL)
#    define KVR_API __declspec(dllexport)
#  elif defined(KVR_STATIC)
#    define KVR_API
#  else
#    define KVR_API __declspec(dllimport)
#  endif
#else
#  define KVR_CALL
#  if defined(KVR_BUILD_DLL)
#    define KVR_API __attribute__((visibility("default")))
#  else
#    define KVR_API
#  endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- version ---------------------------------------------------------- */
#define KVR_VERSION_NUMBER 100 /* KVR_GETVERSION() * 100 */

/* ---- results ---------------------------------------------------------- */
#define KVR_OK 0
#define KVR_ERR_NOCHART (-1)      /* no chart with this control id */
#define KVR_ERR_NOREGION (-2)     /* region number not added (yet) */
#define KVR_ERR_NOSERIES (-3)     /* series number not added in that region */
#define KVR_ERR_NOMEMORY (-4)     /* out of memory */
#define KVR_ERR_BADARG (-5)       /* missing record or pointer, negative count, NaN or out-of-range value */
#define KVR_ERR_LIMIT (-6)        /* too many regions, series, points or objects, a chart too large, a data file too large (see KVR_MAX_*) */
#define KVR_ERR_FILE (-7)         /* a file could not be read or written */
#define KVR_ERR_FORMAT (-8)       /* unknown file extension or unreadable file content */
#define KVR_ERR_EMPTYCHART (-9)   /* chart of zero width or height: nothing to export */
#define KVR_ERR_NOTSUPPORTED (-10) /* not available in this build (e.g. printing on Linux) */
#define KVR_ERR_NOGRAPHICS (-14)  /* the graphics system (GDI+, Cairo) cannot be started */

/* Limits of one chart. */
#define KVR_MAX_REGIONS 32
#define KVR_MAX_SERIES 256          /* per region */
#define KVR_MAX_POINTS 10000000     /* values per series */
#define KVR_MAX_OBJECTS 255         /* custom object numbers 1..255 */
#define KVR_MAX_SIZE 16384          /* chart width and height in pixels, each */
#define KVR_MAX_PIXELS 67108864     /* width x height: 8192 x 8192, a 256 MB picture */
/* KVR_CreateChartI and KVR_Draw2File refuse a larger size with KVR_ERR_LIMIT
   (the picture is drawn in memory at 4 bytes a pixel); 16384 x 4096 is still
   drawn, 16384 x 16384 is not. */

/* ---- notifications (WM_COMMAND to the parent, id = control id) -----------
   Ctrl + left click sends 534 with lParam pointing to a tKVR_INFO about the
   point clicked; the record is valid while the message is handled.
   Ctrl + Shift + left click sends 531 (lParam 0): the user asks for the
   chart file, which the parent writes with KVR_WRITEKVRFILE.
   Resting the mouse on a data point shows a tooltip with its values. */
#define KVR_NOTIFY_INFO 534
#define KVR_NOTIFY_CLICK 531
/* The mouse on a chart control, each sent as WM_COMMAND with lParam pointing
   to a tKVR_INFO about the point (valid while the message is handled):
   a left click without Ctrl (the control then follows the mouse until the
   button is released), the release, a Ctrl + left click (the same as 534) and
   every move over the control or, while the button is held, anywhere; nXMove
   and nYMove of the record tell how far the mouse moved on the screen since
   the last of these messages, so KVR_SetCtrlPos(id, nXMove, nYMove, 1) lets
   the user drag the chart. */
#define KVR_LBUTTONDOWN 532
#define KVR_LBUTTONUP 533
#define KVR_CTRLLBUTTONDOWN KVR_NOTIFY_INFO
#define KVR_MOUSEMOVE 535

/* ---- colours ---------------------------------------------------------- */
#define KVR_COLOR_DEFAULT 0
#define KVR_COLOR_TRANSPARENT (-2)
#define KVR_COLOR_MULTI (-2) /* bar series: a different colour per bar */

/* ---- constants -------------------------------------------------------- */
/* series types */
#define KVR_BARSINGLE 1
#define KVR_BARGROUP 2
#define KVR_BARSTACKED 3
#define KVR_BARSTACKED100 4
#define KVR_FLOATINGBAR 5       /* values in pairs: start, length */
#define KVR_FLOATINGBARGROUP 6
#define KVR_LINE 21
#define KVR_AREA 22
#define KVR_LINE_INDEXED 23     /* points from the grid's left edge to its right edge */
#define KVR_AREA_INDEXED 24
#define KVR_AREA_STACKED 25
#define KVR_AREA_STACKED100 26
#define KVR_LINE_STACKED 27
#define KVR_LINE_STACKED100 28
#define KVR_VOLUMEBAR 31
#define KVR_HIGHLOW 41          /* values in groups of four: open, high, low, close */
#define KVR_GRIDLESS 51
#define KVR_XY 70

/* series styles */
#define KVR_BAR_FLAT 1
#define KVR_BAR_FLAT_GRADIENT1 2
#define KVR_BAR_FLAT_GRADIENT2 3
#define KVR_BAR_HOVER 4
#define KVR_COLUMN_FLAT 5
#define KVR_BAR_3D 6
#define KVR_BAR_3D_GRADIENT 7
#define KVR_COLUMN_3D 8
#define KVR_COLUMN_3D_GRADIENT 9
#define KVR_COLUMN_FLUTED 10
#define KVR_LINE_FASTLINE 15
#define KVR_LINE_FLAT_DASHDOTDOT 16
#define KVR_LINE_FLAT_DASHDOT 17
#define KVR_LINE_FLAT_DASH 18
#define KVR_LINE_FLAT_DOT 19
#define KVR_LINE_FLAT 21
#define KVR_LINE_CABLE 22
#define KVR_LINE_3D 23
#define KVR_LINE_3D_GRADIENT 24
#define KVR_AREA_FLAT 25
#define KVR_AREA_FLAT_GRADIENT_V 26
#define KVR_AREA_FLAT_GRADIENT_H 27
#define KVR_AREA_FLAT_GRADIENT_C 28
#define KVR_AREA_3D 29
#define KVR_AREA_3D_GRADIENT_V 30
#define KVR_AREA_3D_GRADIENT_H 31
#define KVR_AREA_3D_GRADIENT_C 32
#define KVR_LINE_FLAT_SHADOW 33
#define KVR_LINE_CABLE_SHADOW 34
#define KVR_LINE_SYMBOLONLY 35
#define KVR_PIE_FLAT 51
#define KVR_PIE_GRADIENT 52
#define KVR_PIE_3D 53
#define KVR_PIE_3D_GRADIENT 54
#define KVR_DONUT_FLAT 55
#define KVR_DONUT_GRADIENT 56
#define KVR_DONUT_3D 57
#define KVR_DONUT_3D_GRADIENT 58
#define KVR_PYRAMIDE 59
#define KVR_PYRAMIDE3 60

/* line representation of line series */
#define KVR_LSTYLE_LINE 1
#define KVR_LSTYLE_SPLINE 2
#define KVR_LSTYLE_STAIR 3
#define KVR_LSTYLE_LINE_AREA 4
#define KVR_LSTYLE_SPLINE_AREA 5
#define KVR_LSTYLE_STAIR_AREA 6

/* symbols */
#define KVR_SYMBOL_NONE 0
#define KVR_SYMBOL_ROUND 1
#define KVR_SYMBOL_DIAMOND 2
#define KVR_SYMBOL_SQUARE 3
#define KVR_SYMBOL_STAR 4
#define KVR_SYMBOL_ARROW_DOWN 5
#define KVR_SYMBOL_ARROW_UP 6
#define KVR_SYMBOL_POINT 7
#define KVR_SYMBOL_CIRCLE 8
#define KVR_SYMBOL_RECTANGLE 9
#define KVR_SYMBOL_CROSS 10
#define KVR_SYMBOL_ROUND_SMALL 11
#define KVR_SYMBOL_DIAMOND_SMALL 12
#define KVR_SYMBOL_SQUARE_SMALL 13
#define KVR_SYMBOL_STAR_SMALL 14
#define KVR_SYMBOL_ARROW_DOWN_SMALL 15
#define KVR_SYMBOL_ARROW_UP_SMALL 16
#define KVR_SYMBOL_POINT_SMALL 17
#define KVR_SYMBOL_CIRCLE_SMALL 18
#define KVR_SYMBOL_RECTANGLE_SMALL 19
#define KVR_SYMBOL_CROSS_SMALL 20
#define KVR_SYMBOL_BULLET 21
#define KVR_SYMBOL_BULLET_SMALL 22

/* pie and donut alignment */
#define KVR_FULL 1
#define KVR_HALF_TOP 2
#define KVR_HALF_RIGHT 3
#define KVR_HALF_BOTTOM 4
#define KVR_HALF_LEFT 5

/* high-low styles */
#define KVR_OHLC 1
#define KVR_CANDLESTICK 2

/* hatch modes */
#define KVR_HATCHBRUSH_OFF 0
#define KVR_HATCHBRUSH_ON 1
#define KVR_HATCHBRUSH_ONPRINTING 2

/* XY series styles */
#define KVR_XY_LINE_DASHDOTDOT 66
#define KVR_XY_LINE_DASHDOT 67
#define KVR_XY_LINE_DASH 68
#define KVR_XY_LINE_DOT 69
#define KVR_XY_LINE 70
#define KVR_XY_SYMBOL 71
#define KVR_XY_CABLE 73

/* control styles */
#define KVR_CTRLSTYLEFLAT 0
#define KVR_CTRLSTYLEFLATSHADOW 1
#define KVR_CTRLSTYLE3D 2
#define KVR_CTRLSTYLE3DLIGHT 3
#define KVR_CTRLSTYLEIMAGE 4
#define KVR_CTRLSTYLEIMAGETILED 5

/* axis alignments */
#define KVR_DATAAXISLEFT 1
#define KVR_DATAAXISRIGHT 2
#define KVR_DATAAXISTOP 3
#define KVR_DATAAXISBOTTOM 4
#define KVR_LABELAXISLEFT 5
#define KVR_LABELAXISRIGHT 6
#define KVR_LABELAXISTOP 7
#define KVR_LABELAXISBOTTOM 8
#define KVR_YAXISLEFT 9
#define KVR_YAXISRIGHT 10
#define KVR_XAXISTOP 11
#define KVR_XAXISBOTTOM 12

/* axis line styles (also the grid lines of that axis) */
#define KVR_LINESTYLESOLID 0
#define KVR_LINESTYLEDASH 1
#define KVR_LINESTYLEDOT 2
#define KVR_LINESTYLEDASHDOT 3
#define KVR_LINESTYLENONE 6

/* text alignments of axis labels */
#define KVR_TEXTCENTER 0
#define KVR_TEXTLEFT 1
#define KVR_TEXTRIGHT 2
#define KVR_TEXTDOWNWARD 3
#define KVR_TEXTUPWARD 4

/* legend positions: 1..4 outside the grid, 5..8 in the region's corners,
   11..21 inside the grid, 9 on the value labels (gridless series) */
#define KVR_LEGEND_NONE (-1)
#define KVR_LEGEND_TOP 1
#define KVR_LEGEND_LEFT 2
#define KVR_LEGEND_RIGHT 3
#define KVR_LEGEND_BOTTOM 4
#define KVR_LEGEND_UL 5
#define KVR_LEGEND_UR 6
#define KVR_LEGEND_LL 7
#define KVR_LEGEND_LR 8
#define KVR_LEGEND_ONVLABELS 9
#define KVR_LEGEND_CUSTOM_TOP 11
#define KVR_LEGEND_CUSTOM_LEFT 12
#define KVR_LEGEND_CUSTOM_RIGHT 13
#define KVR_LEGEND_CUSTOM_BOTTOM 14
#define KVR_LEGEND_CUSTOM_UL 15
#define KVR_LEGEND_CUSTOM_UR 16
#define KVR_LEGEND_CUSTOM_LL 17
#define KVR_LEGEND_CUSTOM_LR 18
#define KVR_LEGEND_CUSTOM_CENTER 19
#define KVR_LEGEND_CUSTOM_CR 20
#define KVR_LEGEND_CUSTOM_CL 21

/* legend styles */
#define KVR_LEGENDNORECT 1
#define KVR_LEGENDRECT 2
#define KVR_LEGENDRECTSHADOW 3
#define KVR_LEGENDROUNDRECT 4
#define KVR_LEGENDROUNDRECTSHADOW 5

/* value labels */
#define KVR_VLABEL_NONE 0
#define KVR_VLABEL_DEFAULT 1
#define KVR_VLABEL_PERCENT 5
#define KVR_VLABEL_ABSOLUTE 6
#define KVR_VLABEL_TWIN 7
#define KVR_VLABEL_LEGENDONLY 8
#define KVR_VLABEL_DEFAULT_NOZERO 11
#define KVR_VLABEL_PERCENT_NOZERO 15
#define KVR_VLABEL_ABSOLUTE_NOZERO 16
#define KVR_VLABEL_TWIN_NOZERO 17

/* grid bands */
#define KVR_BICOLOR_NONE 0
#define KVR_BICOLOR_DATAAXIS 1
#define KVR_BICOLOR_LABELAXIS 2
#define KVR_BICOLOR_BOTH 3

/* custom objects */
#define KVR_ANCHOR_NONE 0
#define KVR_ANCHOR_ROUND 1
#define KVR_ANCHOR_BULLET 2
#define KVR_ANCHOR_ARROW_CLOSED 3
#define KVR_ANCHOR_ARROW_OPEN 4
#define KVR_LINE_HORIZONTAL 0
#define KVR_LINE_UPWARD 1
#define KVR_LINE_DOWNWARD 3
#define KVR_CO_TEXT 1
#define KVR_CO_BOX 2
#define KVR_CO_CIRCLE 3
#define KVR_CO_LINE 4
#define KVR_CO_IMAGE 5
#define KVR_CO_SYMBOL 6
#define KVR_CO_POLYGON 7
#define KVR_DASHDOTDOT_LINE 16
#define KVR_DASHDOT_LINE 17
#define KVR_DASH_LINE 18
#define KVR_DOT_LINE 19
#define KVR_FLAT_LINE 21
#define KVR_BOX_NONE 0
#define KVR_BOX_FLAT 1
#define KVR_BOX_ROUNDEDGE 2
#define KVR_BOX_RHOMBUS 3
#define KVR_BOX_GRADIENTH 4
#define KVR_BOX_GRADIENTV 5
#define KVR_BOX_3D 6
#define KVR_BOX_FLAT_SHADOW 7
#define KVR_BOX_GRADIENTH_SHADOW 8
#define KVR_BOX_GRADIENTV_SHADOW 9
#define KVR_BOX_3D_SHADOW 10
#define KVR_CIRCLE_FLAT 1
#define KVR_CIRCLE_BULLET 2

/* watermark placement (KVR_SetWatermark) */
#define KVR_WATERMARK_CENTER 0
#define KVR_WATERMARK_TOPLEFT 1
#define KVR_WATERMARK_TOP 2
#define KVR_WATERMARK_TOPRIGHT 3
#define KVR_WATERMARK_LEFT 4
#define KVR_WATERMARK_RIGHT 5
#define KVR_WATERMARK_BOTTOMLEFT 6
#define KVR_WATERMARK_BOTTOM 7
#define KVR_WATERMARK_BOTTOMRIGHT 8
#define KVR_WATERMARK_DIAGONAL 9      /* from the lower left to the upper right corner */

/* ---- records: byte-packed, little-endian, texts zero-terminated --------- */
#pragma pack(push, 1)

typedef struct tKVR_CHART {
    int32_t nTop;           /* position in the parent window */
    int32_t nLeft;
    int32_t nWidth;         /* size in pixels */
    int32_t nHeight;
    int32_t nBackColor;
    int32_t nCtrlStyle;     /* KVR_CTRLSTYLE* */
    int32_t nReserved;      /* 0 */
    char sBgImage[100];     /* image file for the image styles */
    char sFontName[50];     /* empty: "Tahoma" */
    int32_t nToolTipWidth;
    int32_t nBitmapBKColor; /* background of exported images; 0: white */
} tKVR_CHART;

/* tKVR_CHART as Visual Basic 6 lays out its Type: a Long starts at a multiple
   of 4 bytes, so two bytes of padding follow sFontName. kelvra.bas routes
   KVR_CreateChartI and KVR_CreateChartOnDCI to KVR_CreateChartIVB and
   KVR_CreateChartOnDCIVB, which take this record; nothing else needs it. */
typedef struct tKVR_CHARTVB {
    int32_t nTop;
    int32_t nLeft;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nBackColor;
    int32_t nCtrlStyle;
    int32_t nReserved;
    char sBgImage[100];
    char sFontName[50];
    char padding[2];
    int32_t nToolTipWidth;
    int32_t nBitmapBKColor;
} tKVR_CHARTVB;

/* Negative width or height measure from the chart's right or bottom edge:
   5, 5, -5, -5 fills the chart leaving a margin of 5. */
typedef struct tKVR_REGION {
    int32_t nTop;
    int32_t nLeft;
    int32_t nWidth;
    int32_t nHeight;
    char sFooter[200];
    int32_t nShowBorder;
} tKVR_REGION;

typedef struct tKVR_CAPTION {
    int32_t nBackColor;
    int32_t nTextColor;
    int32_t nFontSize;      /* points; 0: 10 */
    int32_t nIsBold;
    char sText[200];
} tKVR_CAPTION;

/* All four of left, top, width and height 0: the grid is placed around the axes. */
typedef struct tKVR_GRID {
    int32_t nGridBackColor;
    int32_t nAsGradient;
    int32_t nBicolor;       /* KVR_BICOLOR_* */
    int32_t nLeft;          /* relative to the region */
    int32_t nTop;
    int32_t nWidth;
    int32_t nHeight;
} tKVR_GRID;

/* Minimum and maximum both 0: a scale is computed from the data. */
typedef struct tKVR_DATAAXIS {
    int32_t nAlignment;     /* KVR_DATAAXIS* (XY: KVR_XAXIS*, KVR_YAXIS*) */
    double nMinValue;
    double nMaxValue;
    int32_t nTickCount;     /* number of ticks including both ends; 0: 11 */
    int32_t nFontsize;      /* points; 0: 8 */
    int32_t nTextColor;
    int32_t nLineColor;
    int32_t nLineStyle;     /* KVR_LINESTYLE* */
    int32_t nDecimalDigits;
    int32_t nLabelAlignment; /* KVR_TEXT* */
    char sUnit[16];         /* appended to every number */
    char sText[100];        /* axis title */
    char sLabels[500];      /* "*"-separated texts instead of the numbers */
} tKVR_DATAAXIS;
typedef tKVR_DATAAXIS tKVR_XYAXIS;

typedef struct tKVR_LABELAXIS {
    int32_t nCount;         /* 2: a second label axis on the opposite side */
    int32_t nTickCount;     /* number of columns; 0: from the data */
    int32_t nAlignment;     /* KVR_LABELAXIS* */
    int32_t nFontsize;
    int32_t nTextColor;
    int32_t nTextAlignment; /* KVR_TEXT* */
    int32_t nLineColor;
    int32_t nLineStyle;
    char sText[100];
} tKVR_LABELAXIS;

typedef struct tKVR_LEGEND {
    int32_t nLegendAlign;   /* KVR_LEGEND_* */
    int32_t nLegendBackColor;
    int32_t nLegendStyle;   /* KVR_LEGEND*RECT* */
    int32_t nLegendTextColor;
    int32_t nLegendFontSize;
    int32_t nLegendIsBold;
} tKVR_LEGEND;

typedef struct tKVR_BARSERIES {
    int32_t nType;          /* KVR_BAR*, KVR_FLOATINGBAR* */
    int32_t nStyle;         /* KVR_BAR_*, KVR_COLUMN_* */
    int32_t nIsLucent;
    int32_t nColor;         /* -2: a different colour per bar */
    int32_t nIsHorizontal;
    int32_t nWhichDataAxis; /* 1 or 2 */
    int32_t nValueLabelOn;  /* KVR_VLABEL_* */
    int32_t nPointsPerColumn;
    int32_t nHatchMode;
} tKVR_BARSERIES;

typedef struct tKVR_LINESERIES {
    int32_t nType;          /* KVR_LINE* and KVR_AREA* types */
    int32_t nStyle;         /* KVR_LINE_*, KVR_AREA_* styles */
    int32_t nLineStyle;     /* KVR_LSTYLE_* */
    int32_t nIsLucent;
    int32_t nColor;
    int32_t nSeriesSymbol;  /* KVR_SYMBOL_* */
    int32_t nWhichDataAxis;
    int32_t nValueLabelOn;
    int32_t nHatchMode;
} tKVR_LINESERIES;

typedef struct tKVR_GRIDLESSSERIES {
    int32_t nStyle;
    int32_t nPieAlignment;
    int32_t nExplodemode;
    int32_t nIsLucent;
    int32_t nValueLabelOn;
    int32_t nHatchMode;
    int32_t nStartAngle;
} tKVR_GRIDLESSSERIES;

typedef struct tKVR_XYSERIES {
    int32_t nColor;
    int32_t nStyle;
    int32_t nLineStyle;
    int32_t nSeriesSymbol;
    int32_t nWhichXAxis;
    int32_t nWhichYAxis;
    int32_t nValueLabelOn;
} tKVR_XYSERIES;

/* Passed with the mouse notifications: what lies under the mouse. */
typedef struct tKVR_INFO {
    int32_t nXPos;          /* in the chart's pixels */
    int32_t nYPos;
    int32_t nXMove;         /* screen pixels the mouse moved since the last notification */
    int32_t nYMove;
    int32_t nRegionIndex;   /* 0: none */
    int32_t nRLeft, nRTop, nRRight, nRBottom;
    int32_t nSeriesIndex;   /* 0: none */
    int32_t nDataIndex;     /* negative: custom object, number negated */
    int32_t nChartType;
    int32_t nSLeft, nSTop, nSRight, nSBottom;
    int32_t nSTop2, nSBottom2; /* high-low: y of open and close */
    int32_t nGLeft, nGTop, nGRight, nGBottom;
    int32_t nGCol, nGRow;
    double nData1, nData2, nData3, nData4;
    double nVirtData1, nVirtData2, nVirtData3, nVirtData4;
} tKVR_INFO;

#pragma pack(pop)

/* Growable arrays filled by KVR_SPLIT2DOUBLE / KVR_SPLIT2LONG. Start from a
   zero-filled struct; the library grows pData as needed and keeps pData valid
   (never NULL) after a successful split, so it can be passed with count 0.
   Release the memory with KVR_FreeDoubleArray / KVR_FreeLongArray. */
typedef struct KVR_DOUBLEARRAY {
    double* pData;
    int32_t nCount;
    int32_t nCapacity;
} KVR_DOUBLEARRAY;

typedef struct KVR_LONGARRAY {
    int32_t* pData;
    int32_t nCount;
    int32_t nCapacity;
} KVR_LONGARRAY;

/* ---- chart ------------------------------------------------------------ */
/* hParent: HWND of the parent window, or 0 for an off-screen chart. With a
   parent the chart is a child window (the chart control) with the control id
   at nLeft, nTop of the parent's client area, nWidth x nHeight pixels. A
   chart with an id in use replaces that chart; under the same parent it
   keeps its window. */
KVR_API int32_t KVR_CALL KVR_CreateChartI(void* hParent, int32_t nCtrlId, const tKVR_CHART* chart);
/* KVR_CreateChartI with the record's fields as arguments; left comes before
   top here, as in KVR_AddRegion. nReserved is 0. */
KVR_API int32_t KVR_CALL KVR_CreateChart(void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop,
                                         int32_t nWidth, int32_t nHeight, int32_t nBackColor, int32_t nCtrlStyle,
                                         int32_t nReserved, const char* sBgImage, const char* sFontName,
                                         int32_t nToolTipWidth, int32_t nBitmapBKColor);
/* A chart drawn onto a device context the caller owns (a form's hDC) instead
   of a window of its own: KVR_Draw draws it at nLeft, nTop of that device
   context, KVR_Paint draws the last picture there again (call it when the
   form repaints). hDC 0 makes an off-screen chart, as hParent 0 does. The
   device context must stay valid while the chart is drawn; a chart on a device
   context has no tooltips. On Linux a non-zero hDC gives KVR_ERR_NOTSUPPORTED. */
KVR_API int32_t KVR_CALL KVR_CreateChartOnDCI(void* hDC, int32_t nCtrlId, const tKVR_CHART* chart);
/* KVR_CreateChartOnDCI with the record's fields as arguments (no tooltip width). */
KVR_API int32_t KVR_CALL KVR_CreateChartOnDC(void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop,
                                             int32_t nWidth, int32_t nHeight, int32_t nBackColor,
                                             int32_t nCtrlStyle, int32_t nReserved, const char* sBgImage,
                                             const char* sFontName, int32_t nBitmapBKColor);
/* The Visual Basic 6 layout of the chart record (see tKVR_CHARTVB). */
KVR_API int32_t KVR_CALL KVR_CreateChartIVB(void* hParent, int32_t nCtrlId, const tKVR_CHARTVB* chart);
KVR_API int32_t KVR_CALL KVR_CreateChartOnDCIVB(void* hDC, int32_t nCtrlId, const tKVR_CHARTVB* chart);
/* The chart described by sText, a DataString (the designer's chart text) or
   the name of a chart file holding one, at nLeft, nTop of hParent (0: an
   off-screen chart), built and drawn. nReserved is 0. KVR_ERR_FILE: the
   text names no file that can be read (none there, a folder, a device);
   KVR_ERR_FORMAT: the text, or the file it names, holds no chart (a text
   that cannot be a file name, with a "|" or a control character, is taken
   as a DataString). */
KVR_API int32_t KVR_CALL KVR_CreateChartFromFile(void* hParent, int32_t nCtrlId, int32_t nLeft, int32_t nTop,
                                                 int32_t nReserved, const char* sText);
/* The same onto a device context, as KVR_CreateChartOnDCI. */
KVR_API int32_t KVR_CALL KVR_CreateChartFromFileOnDC(void* hDC, int32_t nCtrlId, int32_t nLeft, int32_t nTop,
                                                     int32_t nReserved, const char* sText);
/* Empties a chart (regions, series, objects) and keeps its chart settings.
   The control keeps showing the old picture until the next KVR_Draw, so a
   rebuild does not flicker. */
KVR_API int32_t KVR_CALL KVR_RESET(int32_t nCtrlId);
/* Lays the chart out and draws it; the control shows the new picture at once. */
KVR_API int32_t KVR_CALL KVR_Draw(int32_t nCtrlId);
/* Removes the chart and frees everything it holds. */
KVR_API int32_t KVR_CALL KVR_DeleteChart(int32_t nCtrlId);
/* Shows the last drawn picture again: on the device context of a chart made by
   an OnDC call, in the chart control's window otherwise (nothing to do for an
   off-screen chart). */
KVR_API int32_t KVR_CALL KVR_Paint(int32_t nCtrlId);
/* Change the chart's size by nWidthChange x nHeightChange pixels (what a
   parent window grew by: the chart keeps its margins in the window), or move it
   by nXMove, nYMove pixels (what the mouse moved: the nXMove and nYMove of the
   notification's record). A size below 0 counts as 0. The chart is laid out
   and drawn at once when nRedraw is not 0, else at the next KVR_Draw. */
KVR_API int32_t KVR_CALL KVR_SetCtrlSize(int32_t nCtrlId, int32_t nWidthChange, int32_t nHeightChange,
                                         int32_t nRedraw);
KVR_API int32_t KVR_CALL KVR_SetCtrlPos(int32_t nCtrlId, int32_t nXMove, int32_t nYMove, int32_t nRedraw);

KVR_API int32_t KVR_CALL KVR_SETCTRLBGCOLOR(int32_t nCtrlId, int32_t nColor);
KVR_API int32_t KVR_CALL KVR_SETCTRLSTYLE(int32_t nCtrlId, int32_t nStyle);
KVR_API int32_t KVR_CALL KVR_SETCTRLFONT(int32_t nCtrlId, const char* sFontName);
KVR_API int32_t KVR_CALL KVR_SETTOOLTIPWIDTH(int32_t nCtrlId, int32_t nWidth);

/* ---- regions and their elements (region number n = 1, 2, ...) ----------- */
/* Returns the new region's number. */
/* Every call ending in I takes a record; the call of the same name without
   the I takes the record's fields as arguments, in the record's order unless
   said otherwise, and does the same. Texts longer than the record's field are
   cut as the field would cut them. */
KVR_API int32_t KVR_CALL KVR_AddRegionI(int32_t nCtrlId, const tKVR_REGION* region);
/* Left before top. */
KVR_API int32_t KVR_CALL KVR_AddRegion(int32_t nCtrlId, int32_t nLeft, int32_t nTop, int32_t nWidth,
                                       int32_t nHeight, const char* sFooter, int32_t nShowBorder);
KVR_API int32_t KVR_CALL KVR_AddCaptionI(int32_t nCtrlId, int32_t nRegion, const tKVR_CAPTION* caption);
/* The text first. */
KVR_API int32_t KVR_CALL KVR_AddCaption(int32_t nCtrlId, int32_t nRegion, const char* sText, int32_t nBackColor,
                                        int32_t nTextColor, int32_t nFontSize, int32_t nIsBold);
KVR_API int32_t KVR_CALL KVR_AddGridI(int32_t nCtrlId, int32_t nRegion, const tKVR_GRID* grid);
/* The bands (nBicolor) last. */
KVR_API int32_t KVR_CALL KVR_AddGrid(int32_t nCtrlId, int32_t nRegion, int32_t nGridBackColor, int32_t nAsGradient,
                                     int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight,
                                     int32_t nBicolor);
/* The first call adds the data axis, the second a second data axis on the
   opposite side, which shows its own scale (minimum, maximum, decimal digits,
   unit and title) on the ticks of the first, in the default font, colours and
   line style and without labels: the other fields of its record are not used.
   Further calls return KVR_ERR_LIMIT. */
KVR_API int32_t KVR_CALL KVR_AddDataAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_DATAAXIS* axis);
/* The labels and their alignment last (BASIC declarations make both optional:
   no labels, centred). */
KVR_API int32_t KVR_CALL KVR_AddDataAxis(int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue,
                                         double nMaxValue, int32_t nTickCount, int32_t nFontsize,
                                         int32_t nTextColor, int32_t nLineColor, int32_t nLineStyle,
                                         int32_t nDecimalDigits, const char* sUnit, const char* sText,
                                         const char* sLabels, int32_t nLabelAlignment);
KVR_API int32_t KVR_CALL KVR_AddXAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis);
KVR_API int32_t KVR_CALL KVR_AddXAxis(int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue,
                                      double nMaxValue, int32_t nTickCount, int32_t nFontsize, int32_t nTextColor,
                                      int32_t nLineColor, int32_t nLineStyle, int32_t nDecimalDigits,
                                      const char* sUnit, const char* sText, const char* sLabels,
                                      int32_t nLabelAlignment);
KVR_API int32_t KVR_CALL KVR_AddYAxisI(int32_t nCtrlId, int32_t nRegion, const tKVR_XYAXIS* axis);
KVR_API int32_t KVR_CALL KVR_AddYAxis(int32_t nCtrlId, int32_t nRegion, int32_t nAlignment, double nMinValue,
                                      double nMaxValue, int32_t nTickCount, int32_t nFontsize, int32_t nTextColor,
                                      int32_t nLineColor, int32_t nLineStyle, int32_t nDecimalDigits,
                                      const char* sUnit, const char* sText, const char* sLabels,
                                      int32_t nLabelAlignment);
KVR_API int32_t KVR_CALL KVR_AddLabelAxisI(int32_t nCtrlId, int32_t nRegion, const char* sLabels,
                                           const tKVR_LABELAXIS* axis);
KVR_API int32_t KVR_CALL KVR_AddLabelAxis(int32_t nCtrlId, int32_t nRegion, const char* sLabels, int32_t nCount,
                                          int32_t nTickCount, int32_t nAlignment, int32_t nFontsize,
                                          int32_t nTextColor, int32_t nTextAlignment, int32_t nLineColor,
                                          int32_t nLineStyle, const char* sText);
/* sEntries: one legend text per series, "*"-separated. */
KVR_API int32_t KVR_CALL KVR_AddLegendI(int32_t nCtrlId, int32_t nRegion, const char* sEntries,
                                        const tKVR_LEGEND* legend);
KVR_API int32_t KVR_CALL KVR_AddLegend(int32_t nCtrlId, int32_t nRegion, const char* sEntries,
                                       int32_t nLegendAlign, int32_t nLegendBackColor, int32_t nLegendStyle,
                                       int32_t nLegendTextColor, int32_t nLegendFontSize, int32_t nLegendIsBold);

/* ---- series: each returns the new series' number within its region ------ */
/* Floating bars take their values in pairs (start, length). */
KVR_API int32_t KVR_CALL KVR_AddBarSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                           int32_t nCount, const tKVR_BARSERIES* series);
/* pColumns: points per label-axis column (nColumns 0: the points are spread
   evenly over the columns). */
KVR_API int32_t KVR_CALL KVR_AddLineSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                            int32_t nCount, const int32_t* pColumns, int32_t nColumns,
                                            const tKVR_LINESERIES* series);
KVR_API int32_t KVR_CALL KVR_AddGridlessSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                                int32_t nCount, const int32_t* pColors, int32_t nColors,
                                                const tKVR_GRIDLESSSERIES* series);
KVR_API int32_t KVR_CALL KVR_AddXYSeriesI(int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount,
                                          const double* pY, int32_t nYCount, const tKVR_XYSERIES* series);
KVR_API int32_t KVR_CALL KVR_AddBarSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues, int32_t nCount,
                                          int32_t nType, int32_t nStyle, int32_t nIsLucent, int32_t nColor,
                                          int32_t nIsHorizontal, int32_t nWhichDataAxis, int32_t nValueLabelOn,
                                          int32_t nPointsPerColumn, int32_t nHatchMode);
KVR_API int32_t KVR_CALL KVR_AddLineSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                           int32_t nCount, const int32_t* pColumns, int32_t nColumns,
                                           int32_t nType, int32_t nStyle, int32_t nLineStyle, int32_t nIsLucent,
                                           int32_t nColor, int32_t nSeriesSymbol, int32_t nWhichDataAxis,
                                           int32_t nValueLabelOn, int32_t nHatchMode);
KVR_API int32_t KVR_CALL KVR_AddGridlessSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                               int32_t nCount, const int32_t* pColors, int32_t nColors,
                                               int32_t nStyle, int32_t nPieAlignment, int32_t nExplodemode,
                                               int32_t nIsLucent, int32_t nValueLabelOn, int32_t nHatchMode,
                                               int32_t nStartAngle);
KVR_API int32_t KVR_CALL KVR_AddXYSeries(int32_t nCtrlId, int32_t nRegion, const double* pX, int32_t nXCount,
                                         const double* pY, int32_t nYCount, int32_t nColor, int32_t nStyle,
                                         int32_t nLineStyle, int32_t nSeriesSymbol, int32_t nWhichXAxis,
                                         int32_t nWhichYAxis, int32_t nValueLabelOn);
KVR_API int32_t KVR_CALL KVR_AddVolumeBarSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                                int32_t nCount, const int32_t* pColumns, int32_t nColumns,
                                                int32_t nColor, int32_t nWhichDataAxis);
/* Values in groups of four: open, high, low, close. */
KVR_API int32_t KVR_CALL KVR_AddHighLowSeries(int32_t nCtrlId, int32_t nRegion, const double* pValues,
                                              int32_t nCount, const int32_t* pColumns, int32_t nColumns,
                                              int32_t nStyle, int32_t nWhichDataAxis, int32_t nReserved1,
                                              int32_t nReserved2);

/* Replaces the values of series nSeries of region nRegion with values read
   from a text data file (CSV) and returns how many values were read.
     sLines:     "first,last", 1-based; last -1 or 0 (or empty) = the last
                 line; first below 1 = line 1. Empty: every line.
     sFields:    1-based field numbers joined by "," (e.g. "2,3,4,5");
                 empty: every field of each line.
     sSeparator: the field separator; empty: ",".
     nWhich:     0 the values (X values of an XY series), 1 (or any value
                 but 0, such as a BASIC TRUE) the Y values of an XY series.
   Several fields fill the series line by line: each line appends its fields
   in the order listed, so "2,3,4,5" gives a high-low series one
   open/high/low/close point per line, and "2,3" gives a floating bar one
   start/length pair per line. A line none of whose fields is a number (a
   header) is skipped; a field that is not a number in a line that has
   numbers becomes a missing value (a gap). Fields may be quoted; with a
   separator other than "," a decimal comma is accepted. Only plain files
   are read: a missing file, a folder, a device, a pipe or a socket gives
   KVR_ERR_FILE at once (nothing waits for a pipe); a file of more than
   512 MB gives KVR_ERR_LIMIT. */
KVR_API int32_t KVR_CALL KVR_SetSeriesDataFile(int32_t nCtrlId, int32_t nRegion, int32_t nSeries,
                                               const char* sFile, const char* sLines, const char* sFields,
                                               const char* sSeparator, int32_t nWhich);

/* ---- custom objects: numbers 1..KVR_MAX_OBJECTS, drawn above the regions in
   the order of their numbers; a number in use is replaced. Coordinates are
   chart pixels. Transparency 1..254 is the object's opacity (0 and 255:
   opaque). Texts break lines at CR LF. Images: any file the graphics system
   reads (Cairo: PNG); width and height 0 take the image's own size; a file
   that is missing or not an image draws nothing. */
KVR_API int32_t KVR_CALL KVR_COBox(int32_t nCtrlId, int32_t nNumber, int32_t nLeft, int32_t nTop, int32_t nWidth,
                                   int32_t nHeight, int32_t nStyle, int32_t nBackColor, int32_t nLineColor,
                                   int32_t nTransparency);
KVR_API int32_t KVR_CALL KVR_COCircle(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY,
                                      int32_t nWidth, int32_t nStyle, int32_t nBackColor, int32_t nLineColor,
                                      int32_t nTransparency);
KVR_API int32_t KVR_CALL KVR_COLine(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY,
                                    int32_t nPointCount, int32_t nStyle, int32_t nLineColor, int32_t nLineType,
                                    int32_t nPenSize, int32_t nStartCap, int32_t nEndCap);
/* sProperties: font size with two or more digits, then "B" for bold, then
   "L", "C" or "R" for the alignment (e.g. "09BC"). */
KVR_API int32_t KVR_CALL KVR_COText(int32_t nCtrlId, int32_t nNumber, const char* sText, int32_t nLeft,
                                    int32_t nTop, int32_t nWidth, int32_t nHeight, int32_t nStyle,
                                    int32_t nBackColor, int32_t nLineColor, int32_t nTransparency,
                                    int32_t nLineAlign, int32_t nTextColor, const char* sProperties);
KVR_API int32_t KVR_CALL KVR_COImage(int32_t nCtrlId, int32_t nNumber, const char* sFile, int32_t nLeft,
                                     int32_t nTop, int32_t nWidth, int32_t nHeight);
KVR_API int32_t KVR_CALL KVR_COPolygon(int32_t nCtrlId, int32_t nNumber, const int32_t* pX, const int32_t* pY,
                                       int32_t nPointCount, int32_t nBackColor, int32_t nLineColor,
                                       int32_t nLineType, int32_t nTransparency);
KVR_API int32_t KVR_CALL KVR_COSymbol(int32_t nCtrlId, int32_t nNumber, int32_t nCenterX, int32_t nCenterY,
                                      int32_t nStyle, int32_t nColor);
/* nSize 0: no helping grid. */
KVR_API int32_t KVR_CALL KVR_SetHelpingGrid(int32_t nCtrlId, int32_t nSize, int32_t nColor);
/* A text drawn over the chart made or emptied last (KVR_CreateChart...,
   KVR_CreateChartFromFile..., KVR_RESET), e.g. "DRAFT": nColor (0: grey),
   nTransparency its opacity as for custom objects (1..254; 0 and 255:
   opaque), nAlignment a KVR_WATERMARK_* placement, nFontSize in points (0:
   a size that fills about half the chart's width). An empty text removes the
   watermark. The declaration files of the BASIC systems name the user's own
   choice KVR_USERWM, KVR_USERWMCOLOR, KVR_USERWMLUCENT, KVR_USERWMALIGN and
   KVR_USERFONTSIZE (no watermark as shipped). KVR_ERR_NOCHART: no chart yet. */
KVR_API int32_t KVR_CALL KVR_SetWatermark(const char* sText, int32_t nColor, int32_t nTransparency,
                                          int32_t nAlignment, int32_t nFontSize);

/* ---- value lists ------------------------------------------------------ */
/* Split a "*"-separated text into numbers; return the count (an empty or
   blank text gives 0). Each item is read as far as it is a number; an item
   without a number gives 0. KVR_SPLIT2LONG also reads "&H" and "0x" hex
   and rounds fractions. */
KVR_API int32_t KVR_CALL KVR_SPLIT2DOUBLE(const char* sText, KVR_DOUBLEARRAY* pArray);
KVR_API int32_t KVR_CALL KVR_SPLIT2LONG(const char* sText, KVR_LONGARRAY* pArray);
KVR_API void KVR_CALL KVR_FreeDoubleArray(KVR_DOUBLEARRAY* pArray);
KVR_API void KVR_CALL KVR_FreeLongArray(KVR_LONGARRAY* pArray);

/* ---- output ----------------------------------------------------------- */
/* Writes the chart as a picture whose format the file extension chooses (in
   any case): on Windows .png, .jpg, .jpeg, .bmp, .gif, .emf, .emf+ and .svg;
   on Linux .png, .svg and .pdf. An .emf holds GDI records that every metafile
   player draws, texts as text records; an .emf+ holds the GDI+ records GDI+
   makes (on Windows with GDI records for other players). An .svg is sized in
   pixels, keeps texts as text and is the same document on every platform (its
   texts are measured with the library's own metrics of the DejaVu fonts).
   nWidth and nHeight 0 keep the chart's size, otherwise the chart is laid out
   anew at that size (beyond KVR_MAX_SIZE or KVR_MAX_PIXELS: KVR_ERR_LIMIT). nScale
   draws that layout enlarged or reduced, in percent: 200 gives a picture twice
   as wide and high with the same layout (for high-resolution screens and
   print); 0 is the same as 100; the scaled picture is held to the same limits.
   The picture is made in memory and written to a temporary file beside sFile
   that replaces it only when complete: when the disk is full the result is
   KVR_ERR_FILE, an existing file keeps its old picture and no partial file is
   left. A symbolic link is followed; a device (/dev/null, a printer port) is
   written directly. */
KVR_API int32_t KVR_CALL KVR_Draw2File(int32_t nCtrlId, const char* sFile, int32_t nWidth, int32_t nHeight,
                                       int32_t nScale);
/* Prints to a printer device context (Windows). The rectangle arguments 0
   fill the printable page keeping the chart's proportions. */
KVR_API int32_t KVR_CALL KVR_Draw2Printer(int32_t nCtrlId, void* hPrinterDC, int32_t nLeft, int32_t nTop,
                                          int32_t nWidth, int32_t nHeight, int32_t nReserved);
/* Writes the chart as a DataString (what KVR_CreateChartFromFile reads) into
   the user's own temporary folder, never elsewhere: only the file name of
   sFile is used ("kelvra.kvr" when it has none). The folder is
   %TEMP%\Kelvra on Windows, $TMPDIR/kelvra-<uid> (mode 0700) elsewhere. What
   the chart text cannot hold is left out: regions beyond 5, series beyond 9
   per region, objects numbered above 30. */
KVR_API int32_t KVR_CALL KVR_WRITEKVRFILE(int32_t nCtrlId, const char* sFile);
/* Fills *pInfo with what lies under the point nX, nY of the chart as last
   drawn (the record of notification 534). */
KVR_API int32_t KVR_CALL KVR_GETINFO(int32_t nCtrlId, int32_t nX, int32_t nY, tKVR_INFO* pInfo);
/* The library version, e.g. 1.00. */
KVR_API double KVR_CALL KVR_GETVERSION(void);
/* What a result code means, in a few English words without a full stop
   ("a file could not be read or written"); 0 and positive results give "no
   error", codes the library does not know "unknown error". The text is
   static: never free it. */
KVR_API const char* KVR_CALL KVR_ErrorText(int32_t nCode);

#ifdef __cplusplus
}
#endif

/* The record layouts are part of the binary interface. */
#if defined(__cplusplus)
#  define KVR_ASSERT_LAYOUT(c, m) static_assert(c, m)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#  define KVR_ASSERT_LAYOUT(c, m) _Static_assert(c, m)
#else
#  define KVR_ASSERT_LAYOUT(c, m)
#endif
KVR_ASSERT_LAYOUT(sizeof(tKVR_CHART) == 186, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, nTop) == 0 && offsetof(tKVR_CHART, nLeft) == 4, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, nWidth) == 8 && offsetof(tKVR_CHART, nHeight) == 12, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, nBackColor) == 16 && offsetof(tKVR_CHART, nCtrlStyle) == 20, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, nReserved) == 24 && offsetof(tKVR_CHART, sBgImage) == 28, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, sFontName) == 128 && offsetof(tKVR_CHART, nToolTipWidth) == 178, "tKVR_CHART");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHART, nBitmapBKColor) == 182, "tKVR_CHART");

KVR_ASSERT_LAYOUT(sizeof(tKVR_CHARTVB) == 188, "tKVR_CHARTVB");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHARTVB, sFontName) == 128 && offsetof(tKVR_CHARTVB, nToolTipWidth) == 180,
                  "tKVR_CHARTVB");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CHARTVB, nBitmapBKColor) == 184, "tKVR_CHARTVB");

KVR_ASSERT_LAYOUT(sizeof(tKVR_REGION) == 220, "tKVR_REGION");
KVR_ASSERT_LAYOUT(offsetof(tKVR_REGION, nTop) == 0 && offsetof(tKVR_REGION, nLeft) == 4, "tKVR_REGION");
KVR_ASSERT_LAYOUT(offsetof(tKVR_REGION, nWidth) == 8 && offsetof(tKVR_REGION, nHeight) == 12, "tKVR_REGION");
KVR_ASSERT_LAYOUT(offsetof(tKVR_REGION, sFooter) == 16 && offsetof(tKVR_REGION, nShowBorder) == 216, "tKVR_REGION");

KVR_ASSERT_LAYOUT(sizeof(tKVR_CAPTION) == 216, "tKVR_CAPTION");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CAPTION, nTextColor) == 4 && offsetof(tKVR_CAPTION, nFontSize) == 8, "tKVR_CAPTION");
KVR_ASSERT_LAYOUT(offsetof(tKVR_CAPTION, nIsBold) == 12 && offsetof(tKVR_CAPTION, sText) == 16, "tKVR_CAPTION");

KVR_ASSERT_LAYOUT(sizeof(tKVR_GRID) == 28, "tKVR_GRID");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRID, nAsGradient) == 4 && offsetof(tKVR_GRID, nBicolor) == 8, "tKVR_GRID");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRID, nLeft) == 12 && offsetof(tKVR_GRID, nTop) == 16, "tKVR_GRID");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRID, nWidth) == 20 && offsetof(tKVR_GRID, nHeight) == 24, "tKVR_GRID");

KVR_ASSERT_LAYOUT(sizeof(tKVR_DATAAXIS) == 664, "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, nMinValue) == 4 && offsetof(tKVR_DATAAXIS, nMaxValue) == 12, "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, nTickCount) == 20 && offsetof(tKVR_DATAAXIS, nFontsize) == 24, "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, nTextColor) == 28 && offsetof(tKVR_DATAAXIS, nLineColor) == 32, "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, nLineStyle) == 36 && offsetof(tKVR_DATAAXIS, nDecimalDigits) == 40,
              "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, nLabelAlignment) == 44 && offsetof(tKVR_DATAAXIS, sUnit) == 48,
              "tKVR_DATAAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_DATAAXIS, sText) == 64 && offsetof(tKVR_DATAAXIS, sLabels) == 164, "tKVR_DATAAXIS");

KVR_ASSERT_LAYOUT(sizeof(tKVR_LABELAXIS) == 132, "tKVR_LABELAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LABELAXIS, nTickCount) == 4 && offsetof(tKVR_LABELAXIS, nAlignment) == 8,
              "tKVR_LABELAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LABELAXIS, nFontsize) == 12 && offsetof(tKVR_LABELAXIS, nTextColor) == 16,
              "tKVR_LABELAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LABELAXIS, nTextAlignment) == 20 && offsetof(tKVR_LABELAXIS, nLineColor) == 24,
              "tKVR_LABELAXIS");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LABELAXIS, nLineStyle) == 28 && offsetof(tKVR_LABELAXIS, sText) == 32,
              "tKVR_LABELAXIS");

KVR_ASSERT_LAYOUT(sizeof(tKVR_LEGEND) == 24, "tKVR_LEGEND");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LEGEND, nLegendBackColor) == 4 && offsetof(tKVR_LEGEND, nLegendStyle) == 8,
              "tKVR_LEGEND");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LEGEND, nLegendTextColor) == 12 && offsetof(tKVR_LEGEND, nLegendFontSize) == 16,
              "tKVR_LEGEND");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LEGEND, nLegendIsBold) == 20, "tKVR_LEGEND");

KVR_ASSERT_LAYOUT(sizeof(tKVR_BARSERIES) == 36, "tKVR_BARSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_BARSERIES, nStyle) == 4 && offsetof(tKVR_BARSERIES, nIsLucent) == 8, "tKVR_BARSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_BARSERIES, nColor) == 12 && offsetof(tKVR_BARSERIES, nIsHorizontal) == 16,
              "tKVR_BARSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_BARSERIES, nWhichDataAxis) == 20 && offsetof(tKVR_BARSERIES, nValueLabelOn) == 24,
              "tKVR_BARSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_BARSERIES, nPointsPerColumn) == 28 && offsetof(tKVR_BARSERIES, nHatchMode) == 32,
              "tKVR_BARSERIES");

KVR_ASSERT_LAYOUT(sizeof(tKVR_LINESERIES) == 36, "tKVR_LINESERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LINESERIES, nStyle) == 4 && offsetof(tKVR_LINESERIES, nLineStyle) == 8,
              "tKVR_LINESERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LINESERIES, nIsLucent) == 12 && offsetof(tKVR_LINESERIES, nColor) == 16,
              "tKVR_LINESERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LINESERIES, nSeriesSymbol) == 20 && offsetof(tKVR_LINESERIES, nWhichDataAxis) == 24,
              "tKVR_LINESERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_LINESERIES, nValueLabelOn) == 28 && offsetof(tKVR_LINESERIES, nHatchMode) == 32,
              "tKVR_LINESERIES");

KVR_ASSERT_LAYOUT(sizeof(tKVR_GRIDLESSSERIES) == 28, "tKVR_GRIDLESSSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRIDLESSSERIES, nPieAlignment) == 4 &&
                  offsetof(tKVR_GRIDLESSSERIES, nExplodemode) == 8,
              "tKVR_GRIDLESSSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRIDLESSSERIES, nIsLucent) == 12 && offsetof(tKVR_GRIDLESSSERIES, nValueLabelOn) == 16,
              "tKVR_GRIDLESSSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_GRIDLESSSERIES, nHatchMode) == 20 && offsetof(tKVR_GRIDLESSSERIES, nStartAngle) == 24,
              "tKVR_GRIDLESSSERIES");

KVR_ASSERT_LAYOUT(sizeof(tKVR_XYSERIES) == 28, "tKVR_XYSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_XYSERIES, nStyle) == 4 && offsetof(tKVR_XYSERIES, nLineStyle) == 8, "tKVR_XYSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_XYSERIES, nSeriesSymbol) == 12 && offsetof(tKVR_XYSERIES, nWhichXAxis) == 16,
              "tKVR_XYSERIES");
KVR_ASSERT_LAYOUT(offsetof(tKVR_XYSERIES, nWhichYAxis) == 20 && offsetof(tKVR_XYSERIES, nValueLabelOn) == 24,
              "tKVR_XYSERIES");

KVR_ASSERT_LAYOUT(sizeof(tKVR_INFO) == 160, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nXMove) == 8 && offsetof(tKVR_INFO, nYMove) == 12, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nRegionIndex) == 16 && offsetof(tKVR_INFO, nRLeft) == 20, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nRBottom) == 32 && offsetof(tKVR_INFO, nSeriesIndex) == 36, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nDataIndex) == 40 && offsetof(tKVR_INFO, nChartType) == 44, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nSLeft) == 48 && offsetof(tKVR_INFO, nSBottom) == 60, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nSTop2) == 64 && offsetof(tKVR_INFO, nSBottom2) == 68, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nGLeft) == 72 && offsetof(tKVR_INFO, nGBottom) == 84, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nGCol) == 88 && offsetof(tKVR_INFO, nGRow) == 92, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nData1) == 96 && offsetof(tKVR_INFO, nData4) == 120, "tKVR_INFO");
KVR_ASSERT_LAYOUT(offsetof(tKVR_INFO, nVirtData1) == 128 && offsetof(tKVR_INFO, nVirtData4) == 152, "tKVR_INFO");

#endif /* KELVRA_H */
