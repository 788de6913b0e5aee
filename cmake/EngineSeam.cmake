# Fails when a file of the engine includes a widget header, or when any file includes one of a
# folder above its own in the order the layers build on each other: common, model, settings,
# project, scan, compare, print, session, then app and cli, which stand side by side (neither
# includes the other). The engine is everything under SOURCE_DIR except app/, cli/ and the ui/
# folders of the subsystems; a widget header is any class header of QtWidgets (found in
# WIDGETS_DIR), the module header itself, and the few widget-side classes that Qt 6 keeps in QtGui
# (actions and shortcuts). A ui/ folder stands where its subsystem does.
#   cmake -DSOURCE_DIR=<src> -DWIDGETS_DIR=<QtWidgets include folder> -P EngineSeam.cmake
if(NOT IS_DIRECTORY "${SOURCE_DIR}" OR NOT IS_DIRECTORY "${WIDGETS_DIR}")
  message(FATAL_ERROR "EngineSeam: SOURCE_DIR and WIDGETS_DIR must name folders")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB widget_headers RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/Q*")
list(FILTER widget_headers EXCLUDE REGEX "\\.")
list(APPEND widget_headers QtWidgets QAction QActionGroup QShortcut)
list(LENGTH widget_headers known)
if(known LESS 50)
  message(FATAL_ERROR "EngineSeam: ${WIDGETS_DIR} does not look like the QtWidgets headers")
endif()

# The folders from the ground up; a file may include from its own folder's rank and below.
set(layers common model settings project scan compare print session app cli)
set(ranks 0 1 2 3 4 5 6 7 8 8)
function(layer_rank folder out)
  list(FIND layers "${folder}" at)
  if(at EQUAL -1)
    set(${out} -1 PARENT_SCOPE)
  else()
    list(GET ranks ${at} rank)
    set(${out} ${rank} PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE all_sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(sources ${all_sources})
list(FILTER sources EXCLUDE REGEX "^(app|cli)/|(^|/)ui/")
if(NOT sources)
  message(FATAL_ERROR "EngineSeam: no engine files under ${SOURCE_DIR}")
endif()
set(offences "")
set(climbs "")
foreach(source ${all_sources})
  string(REGEX MATCH "^[^/]+" own_folder "${source}")
  layer_rank("${own_folder}" own_rank)
  list(FIND sources "${source}" in_engine)
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    # <QtWidgets/QWidget> and <QtGui/QAction> name the same headers as <QWidget> and <QAction>.
    string(REGEX REPLACE "^Qt[A-Za-z]+/" "" name "${header}")
    list(FIND widget_headers "${name}" found)
    if(NOT in_engine EQUAL -1 AND (header MATCHES "^QtWidgets(/|$)" OR NOT found EQUAL -1))
      string(APPEND offences "\n  ${source}: #include <${header}>")
    endif()
    # Our own headers are named from SOURCE_DIR ("print/PageFlow.h"); other libraries' folders
    # (<qpdf/QPDF.hh>) have no place in the order.
    if(header MATCHES "^([^/]+)/" AND NOT own_rank EQUAL -1)
      set(folder "${CMAKE_MATCH_1}")
      layer_rank("${folder}" rank)
      if(rank GREATER own_rank OR (rank EQUAL own_rank AND NOT folder STREQUAL own_folder))
        string(APPEND climbs "\n  ${source}: #include ${header}")
      endif()
    endif()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "The engine must not include widget headers (widget code belongs in app/, "
                      "cli/ or a ui/ folder):${offences}")
endif()
if(climbs)
  string(REPLACE ";" ", " order "${layers}")
  message(FATAL_ERROR "No file may include a header of a folder above its own (the order is "
                      "${order}; app and cli side by side):${climbs}")
endif()
list(LENGTH sources checked)
list(LENGTH all_sources checked_all)
message(STATUS "EngineSeam: ${checked} engine files include no widget header; "
               "no include of ${checked_all} files climbs the folder order")
