# Fails when a file of the engine includes a widget header. The engine is everything under
# SOURCE_DIR except app/, cli/ and the ui/ folders of the subsystems; a widget header is any class
# header of QtWidgets (found in WIDGETS_DIR), the module header itself, and the few widget-side
# classes that Qt 6 keeps in QtGui (actions and shortcuts).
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

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(FILTER sources EXCLUDE REGEX "^(app|cli)/|(^|/)ui/")
if(NOT sources)
  message(FATAL_ERROR "EngineSeam: no engine files under ${SOURCE_DIR}")
endif()
set(offences "")
foreach(source ${sources})
  file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    # <QtWidgets/QWidget> and <QtGui/QAction> name the same headers as <QWidget> and <QAction>.
    string(REGEX REPLACE "^Qt[A-Za-z]+/" "" name "${header}")
    list(FIND widget_headers "${name}" found)
    if(header MATCHES "^QtWidgets(/|$)" OR NOT found EQUAL -1)
      string(APPEND offences "\n  ${source}: #include <${header}>")
    endif()
  endforeach()
endforeach()

if(offences)
  message(FATAL_ERROR "The engine must not include widget headers (widget code belongs in app/, "
                      "cli/ or a ui/ folder):${offences}")
endif()
list(LENGTH sources checked)
message(STATUS "EngineSeam: ${checked} engine files include no widget header")
