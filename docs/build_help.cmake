# Turns the help pages (Markdown under docs/help) into plain HTML and kelvra.chm.
#
#   cmake -DSRC=<docs/help> -DOUT=<dir> -DCMARK=<cmark-gfm> -DCHMCMD=<chmcmd> -P build_help.cmake
#
# OUT/html gets one HTML page per Markdown page, the style sheet, the pictures, a
# contents page and a keyword page (for readers without a CHM viewer); OUT/kelvra.chm
# holds the same pages with a table of contents and an index.
#
# contents.txt lists the pages in reading order, two blanks of indent per level. A page's
# title is its first "# " line. The index takes each page's title, its "## " headings (unless
# the page holds <!-- no heading index -->) and the keywords of lines like
# <!-- index: Save As, recent files --> in the page.
cmake_minimum_required(VERSION 3.20)
foreach(v SRC OUT CMARK CHMCMD)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "build_help.cmake needs -D${v}=...")
  endif()
endforeach()

set(html_dir ${OUT}/html)
file(REMOVE_RECURSE ${html_dir})
file(MAKE_DIRECTORY ${html_dir})

# Page texts hold ";" (entities) and CMake takes it for a list separator: park it.
string(ASCII 1 semi)

function(html_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(strip_tags out text)
  string(REGEX REPLACE "<[^>]*>" "" text "${text}")
  string(REPLACE "&amp${semi}" "&" text "${text}")
  string(REPLACE "&lt${semi}" "<" text "${text}")
  string(REPLACE "&gt${semi}" ">" text "${text}")
  string(REPLACE "&quot${semi}" "\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(slug out text)
  string(TOLOWER "${text}" text)
  string(REGEX REPLACE "[^a-z0-9]+" "-" text "${text}")
  string(REGEX REPLACE "^-+|-+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "../" for each folder between a page and the root of the help.
function(root_of out page)
  string(REGEX REPLACE "[^/]+" "" slashes "${page}")
  string(LENGTH "${slashes}" depth)
  set(up "")
  if(depth GREATER 0)
    foreach(i RANGE 1 ${depth})
      string(APPEND up "../")
    endforeach()
  endif()
  set(${out} "${up}" PARENT_SCOPE)
endfunction()

# ---- the table of contents -------------------------------------------------
file(STRINGS ${SRC}/contents.txt toc_lines)
set(pages "")
set(levels "")
foreach(line IN LISTS toc_lines)
  if(line MATCHES "^[ ]*(#.*)?$")
    continue()
  endif()
  string(STRIP "${line}" page)
  string(FIND "${line}" "${page}" n)
  math(EXPR level "${n} / 2")
  if(NOT page MATCHES "\\.md$" OR NOT EXISTS ${SRC}/${page})
    message(FATAL_ERROR "contents.txt: no page ${page}")
  endif()
  if(page IN_LIST pages)
    message(FATAL_ERROR "contents.txt: ${page} is listed twice")
  endif()
  list(APPEND pages ${page})
  list(APPEND levels ${level})
endforeach()

# Every page is in the table of contents, so that nothing is left out of the CHM.
file(GLOB_RECURSE all_md RELATIVE ${SRC} ${SRC}/*.md)
foreach(md IN LISTS all_md)
  if(NOT md IN_LIST pages)
    message(FATAL_ERROR "${md} is not in contents.txt")
  endif()
endforeach()

# Titles first: the navigation of each page names its neighbours.
set(titles "")
foreach(page IN LISTS pages)
  file(STRINGS ${SRC}/${page} heads REGEX "^# ")
  list(GET heads 0 title)
  string(REGEX REPLACE "^# +" "" title "${title}")
  string(REPLACE "`" "" title "${title}")
  string(STRIP "${title}" title)
  string(REPLACE ";" "," title "${title}")
  list(APPEND titles "${title}")
endforeach()

# ---- the pages ---------------------------------------------------------------
file(READ ${SRC}/page.html.in frame)
list(LENGTH pages page_count)
math(EXPR last "${page_count} - 1")
set(index_entries "")  # keyword|title|file#anchor, "|" never occurs in either
foreach(i RANGE 0 ${last})
  list(GET pages ${i} page)
  list(GET titles ${i} title)
  string(REGEX REPLACE "\\.md$" ".html" file "${page}")
  root_of(root "${page}")

  execute_process(COMMAND ${CMARK} --unsafe --extension table --to html ${SRC}/${page}
                  OUTPUT_VARIABLE body RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CMARK} failed on ${page}: ${err}")
  endif()
  string(REPLACE ";" "${semi}" body "${body}")
  # Links between pages name the Markdown files; the help has HTML.
  string(REGEX REPLACE "href=\"([^\":#]*)\\.md#" "href=\"\\1.html#" body "${body}")
  string(REGEX REPLACE "href=\"([^\":#]*)\\.md\"" "href=\"\\1.html\"" body "${body}")

  html_escape(title_html "${title}")
  list(APPEND index_entries "${title}|${title}|${file}")
  # "## " headings get anchors and, unless the page says <!-- no heading index -->, index
  # entries (the call pages' "Arguments", "Result", ... would only fill the index).
  file(READ ${SRC}/${page} md_text)
  string(FIND "${md_text}" "<!-- no heading index -->" no_heading_index)
  string(REGEX MATCHALL "<h2>[^\n]*</h2>" heads "${body}")
  foreach(h IN LISTS heads)
    string(REGEX REPLACE "^<h2>(.*)</h2>$" "\\1" inner "${h}")
    strip_tags(name "${inner}")
    slug(anchor "${name}")
    string(REPLACE "${h}" "<h2 id=\"${anchor}\">${inner}</h2>" body "${body}")
    string(REPLACE "${semi}" "," name "${name}")
    if(no_heading_index EQUAL -1)
      list(APPEND index_entries "${name}|${title}|${file}#${anchor}")
    endif()
  endforeach()
  file(STRINGS ${SRC}/${page} marks REGEX "<!-- index: .* -->")
  foreach(m IN LISTS marks)
    string(REGEX REPLACE ".*<!-- index: (.*) -->.*" "\\1" words "${m}")
    string(REPLACE "," ";" words "${words}")
    foreach(w IN LISTS words)
      string(STRIP "${w}" w)
      if(NOT w STREQUAL "")
        list(APPEND index_entries "${w}|${title}|${file}")
      endif()
    endforeach()
  endforeach()

  set(nav "<a href=\"${root}contents.html\">Contents</a>")
  string(APPEND nav " | <a href=\"${root}keywords.html\">Index</a>")
  if(i GREATER 0)
    math(EXPR p "${i} - 1")
    list(GET pages ${p} prev)
    list(GET titles ${p} prev_title)
    string(REGEX REPLACE "\\.md$" ".html" prev "${prev}")
    html_escape(prev_title "${prev_title}")
    string(APPEND nav " | Previous: <a href=\"${root}${prev}\">${prev_title}</a>")
  endif()
  if(i LESS last)
    math(EXPR n "${i} + 1")
    list(GET pages ${n} next)
    list(GET titles ${n} next_title)
    string(REGEX REPLACE "\\.md$" ".html" next "${next}")
    html_escape(next_title "${next_title}")
    string(APPEND nav " | Next: <a href=\"${root}${next}\">${next_title}</a>")
  endif()

  set(out "${frame}")
  string(REPLACE "@TITLE@" "${title_html}" out "${out}")
  string(REPLACE "@ROOT@" "${root}" out "${out}")
  string(REPLACE "@NAV@" "${nav}" out "${out}")
  string(REPLACE "@BODY@" "${body}" out "${out}")
  string(REPLACE "${semi}" ";" out "${out}")
  file(WRITE ${html_dir}/${file} "${out}")
endforeach()

# ---- contents: the .hhc of the CHM and a page for plain HTML -----------------
set(hhc "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n")
string(APPEND hhc "<meta name=\"GENERATOR\" content=\"build_help.cmake\">\n</HEAD>\n<BODY>\n")
string(APPEND hhc "<OBJECT type=\"text/site properties\">\n<param name=\"Window Styles\" value=\"0x800025\">\n</OBJECT>\n")
set(toc_list "")
set(depth 0)
foreach(i RANGE 0 ${last})
  list(GET pages ${i} page)
  list(GET titles ${i} title)
  list(GET levels ${i} level)
  string(REGEX REPLACE "\\.md$" ".html" file "${page}")
  html_escape(title_html "${title}")
  math(EXPR want "${level} + 1")
  if(want GREATER depth)
    math(EXPR step "${depth} + 1")
    if(want GREATER step)
      message(FATAL_ERROR "contents.txt: ${page} is indented more than one level below the page before")
    endif()
    string(APPEND hhc "<UL>\n")
    string(APPEND toc_list "<ul>\n")
    set(depth ${want})
  endif()
  while(depth GREATER want)
    string(APPEND hhc "</UL>\n")
    string(APPEND toc_list "</ul>\n")
    math(EXPR depth "${depth} - 1")
  endwhile()
  string(APPEND hhc "<LI><OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"${title_html}\">\n")
  string(APPEND hhc "<param name=\"Local\" value=\"${file}\">\n</OBJECT>\n")
  string(APPEND toc_list "<li><a href=\"${file}\">${title_html}</a></li>\n")
endforeach()
while(depth GREATER 0)
  string(APPEND hhc "</UL>\n")
  string(APPEND toc_list "</ul>\n")
  math(EXPR depth "${depth} - 1")
endwhile()
string(APPEND hhc "</BODY>\n</HTML>\n")
file(WRITE ${html_dir}/kelvra.hhc "${hhc}")

function(write_extra_page name title body)
  set(out "${frame}")
  string(REPLACE "@TITLE@" "${title}" out "${out}")
  string(REPLACE "@ROOT@" "" out "${out}")
  string(REPLACE "@NAV@" "<a href=\"contents.html\">Contents</a> | <a href=\"keywords.html\">Index</a>" out "${out}")
  string(REPLACE "@BODY@" "${body}" out "${out}")
  file(WRITE ${html_dir}/${name} "${out}")
endfunction()
write_extra_page(contents.html "Contents" "<h1>Contents</h1>\n${toc_list}")

# ---- index: the .hhk of the CHM and a keyword page ----------------------------
list(SORT index_entries CASE INSENSITIVE)
list(REMOVE_DUPLICATES index_entries)
set(hhk "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n<UL>\n")
set(key_list "<ul class=\"keywords\">\n")
set(open_key "")
foreach(e IN LISTS index_entries)
  string(REPLACE "|" ";" parts "${e}")
  list(GET parts 0 key)
  list(GET parts 1 title)
  list(GET parts 2 local)
  html_escape(key_html "${key}")
  html_escape(title_html "${title}")
  string(TOLOWER "${key}" key_lower)
  if(NOT key_lower STREQUAL open_key)
    if(NOT open_key STREQUAL "")
      string(APPEND hhk "</OBJECT>\n")
      string(APPEND key_list "</li>\n")
    endif()
    string(APPEND hhk "<LI><OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"${key_html}\">\n")
    string(APPEND key_list "<li>${key_html}:")
    set(open_key "${key_lower}")
  endif()
  string(APPEND hhk "<param name=\"Name\" value=\"${title_html}\">\n<param name=\"Local\" value=\"${local}\">\n")
  string(APPEND key_list " <a href=\"${local}\">${title_html}</a>")
endforeach()
if(NOT open_key STREQUAL "")
  string(APPEND hhk "</OBJECT>\n")
  string(APPEND key_list "</li>\n")
endif()
string(APPEND hhk "</UL>\n</BODY>\n</HTML>\n")
string(APPEND key_list "</ul>\n")
file(WRITE ${html_dir}/kelvra.hhk "${hhk}")
write_extra_page(keywords.html "Index" "<h1>Index</h1>\n${key_list}")

# ---- style sheet and pictures --------------------------------------------------
file(COPY ${SRC}/kelvra.css DESTINATION ${html_dir})
file(GLOB_RECURSE pictures RELATIVE ${SRC} ${SRC}/*.png)
foreach(p IN LISTS pictures)
  get_filename_component(dir ${p} DIRECTORY)
  file(COPY ${SRC}/${p} DESTINATION ${html_dir}/${dir})
endforeach()

# ---- the CHM -----------------------------------------------------------------
# A little-endian 32-bit number of the file at `offset`.
function(read_u32 out file offset)
  file(READ ${file} hex OFFSET ${offset} LIMIT 4 HEX)
  string(REGEX REPLACE "^(..)(..)(..)(..)$" "0x\\4\\3\\2\\1" hex "${hex}")
  math(EXPR value "${hex}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# chmcmd writes the number of the last directory chunk where the first one belongs, once
# the directory needs more than one chunk. Windows finds files through the directory's
# index, but readers that list the directory from its first chunk (chmlib, and with it the
# CHM tools on Linux) then see only the last chunk's files. Put the first chunk there.
function(fix_first_listing_chunk chm)
  read_u32(dir ${chm} 72)              # file header: where the directory starts
  math(EXPR at "${dir} + 8")
  read_u32(header_len ${chm} ${at})
  math(EXPR at "${dir} + 16")
  read_u32(chunk_len ${chm} ${at})
  math(EXPR at "${dir} + 44")
  read_u32(chunks ${chm} ${at})
  math(EXPR field "${dir} + 32")       # directory header: first listing chunk
  read_u32(claimed ${chm} ${field})
  set(first -1)
  math(EXPR last "${chunks} - 1")
  foreach(c RANGE 0 ${last})
    math(EXPR at "${dir} + ${header_len} + ${c} * ${chunk_len}")
    file(READ ${chm} sig OFFSET ${at} LIMIT 4 HEX)
    math(EXPR prev_at "${at} + 12")
    read_u32(prev ${chm} ${prev_at})
    if(sig STREQUAL "504d474c" AND prev EQUAL 4294967295)  # "PMGL", no chunk before it
      set(first ${c})
    endif()
  endforeach()
  if(first EQUAL -1)
    message(FATAL_ERROR "${chm}: no first listing chunk in the directory")
  endif()
  if(first EQUAL claimed)
    return()
  endif()
  set(bytes "")
  foreach(shift 0 8 16 24)
    math(EXPR b "(${first} >> ${shift}) & 255")
    math(EXPR o1 "${b} / 64")
    math(EXPR o2 "${b} / 8 % 8")
    math(EXPR o3 "${b} % 8")
    string(APPEND bytes "\\${o1}${o2}${o3}")
  endforeach()
  execute_process(COMMAND sh -c "printf '${bytes}' | dd of='${chm}' bs=1 seek=${field} conv=notrunc status=none"
                  RESULT_VARIABLE rc)
  read_u32(now ${chm} ${field})
  if(NOT rc EQUAL 0 OR NOT now EQUAL first)
    message(FATAL_ERROR "${chm}: cannot correct the directory's first chunk")
  endif()
endfunction()

list(GET pages 0 first)
string(REGEX REPLACE "\\.md$" ".html" first "${first}")
file(GLOB_RECURSE payload RELATIVE ${html_dir} ${html_dir}/*.html ${html_dir}/*.css ${html_dir}/*.png)
list(SORT payload)
string(JOIN "\n" payload_lines ${payload})
file(WRITE ${html_dir}/kelvra.hhp "[OPTIONS]
Compatibility=1.1 or later
Compiled file=kelvra.chm
Contents file=kelvra.hhc
Index file=kelvra.hhk
Default topic=${first}
Default Window=main
Display compile progress=No
Full-text search=Yes
Language=0x409 English (United States)
Title=Kelvra Help

[WINDOWS]
main=\"Kelvra Help\",\"kelvra.hhc\",\"kelvra.hhk\",\"${first}\",\"${first}\",,,,,0x63520,240,0x10384e,[40,40,1000,760],,,,,,,0

[FILES]
${payload_lines}
")
execute_process(COMMAND ${CHMCMD} kelvra.hhp WORKING_DIRECTORY ${html_dir}
                OUTPUT_VARIABLE chm_out ERROR_VARIABLE chm_err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${html_dir}/kelvra.chm)
  message(FATAL_ERROR "chmcmd failed (${rc}):\n${chm_out}${chm_err}")
endif()
file(RENAME ${html_dir}/kelvra.chm ${OUT}/kelvra.chm)
fix_first_listing_chunk(${OUT}/kelvra.chm)
# The plain HTML needs none of the compiler's project files.
file(REMOVE ${html_dir}/kelvra.hhp ${html_dir}/kelvra.hhc ${html_dir}/kelvra.hhk)
list(LENGTH index_entries n_index)
message(STATUS "help: ${page_count} pages, ${n_index} index entries, ${OUT}/kelvra.chm")
