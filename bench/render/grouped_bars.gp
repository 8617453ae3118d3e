# The chart of grouped_bars.kvr drawn by gnuplot: 600 x 450 PNG through cairo,
# three series of twelve values as grouped bars, a caption, a legend below.
set terminal pngcairo size 600,450 font "DejaVu Sans,9"
set output outfile
set title "Monthly units by plant" font ",11"
set ylabel "Units"
set yrange [0:120]
set style data histogram
set style histogram cluster gap 1
set style fill solid 1.0 border -1
set boxwidth 0.9
set grid ytics
set key below horizontal box
plot datafile using 2:xtic(1) title "North" lc rgb "#4682B4", \
     "" using 3 title "South" lc rgb "#FFA500", \
     "" using 4 title "West" lc rgb "#DC143C"
