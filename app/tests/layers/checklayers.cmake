# Checks that the program's layers refuse an include going upward (cmake -P).
#
# The order is the README's (its Layout names the layers of app/src from the bottom, and
# those without widgets); the include folders each layer's own sources are compiled with
# come from the build (LAYERS, written at generate time). For every layer: a header of its
# own folder compiles, a header of every layer above it is not found, and in a layer
# without widgets neither a Qt Widgets header nor the control's widget header is found.
#
# Variables: README, LAYERS, SOURCE_DIR (app/src), CXX, WORK (a scratch folder).

cmake_minimum_required(VERSION 3.25)

foreach(var README LAYERS SOURCE_DIR CXX WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "checklayers: ${var} is not set")
  endif()
endforeach()
include(${LAYERS})
file(MAKE_DIRECTORY ${WORK})

# The backticked names on the README line that starts with prefix.
function(readme_names prefix out)
  file(STRINGS ${README} lines REGEX "^ *- ${prefix}")
  list(LENGTH lines n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "checklayers: the README has ${n} lines starting \"- ${prefix}\", not one")
  endif()
  string(REGEX MATCHALL "`[a-z]+`" names "${lines}")
  string(REPLACE "`" "" names "${names}")
  set(${out} ${names} PARENT_SCOPE)
endfunction()
readme_names("Layers of `app/src/`, from the bottom:" order)
readme_names("Layers without widgets:" widgetFree)

# Every folder of app/src is a layer, and every layer has its include folders.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry IN_LIST order)
    message(FATAL_ERROR "checklayers: app/src/${entry} is in no layer of the README's order")
  endif()
endforeach()
foreach(layer IN LISTS order widgetFree)
  if(NOT DEFINED includes_${layer})
    message(FATAL_ERROR "checklayers: no layer target for app/src/${layer}")
  endif()
endforeach()

# Preprocesses a file that includes header with the include folders of layer's own
# sources; sets ok in the caller (true when it went through) and log (the compiler's
# messages).
function(try_include layer header)
  # Preprocessing is all it takes to find a header or not.
  set(flags -std=c++20 -fPIC -E -o ${WORK}/preprocessed.ii)
  foreach(dir IN LISTS includes_${layer})
    if(dir)
      list(APPEND flags -I${dir})
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "${layer}_${header}" name)
  set(file ${WORK}/${name}.cpp)
  file(WRITE ${file} "#include ${header}\n")
  execute_process(COMMAND ${CXX} ${flags} ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    set(ok TRUE PARENT_SCOPE)
  else()
    set(ok FALSE PARENT_SCOPE)
  endif()
  set(log "${out}" PARENT_SCOPE)
endfunction()

# Refused means the header itself is not found. Anything else (it went through, or failed
# inside the header) means the layer can see it.
function(expect_refused layer header)
  try_include(${layer} "${header}")
  string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" bare "${header}")
  if(NOT ok AND log MATCHES "${bare}'? file not found|${bare}: No such file")
    message(STATUS "${layer}: ${header} refused")
  else()
    message(SEND_ERROR "app/src/${layer} can include ${header}, which it must not see:\n${log}")
  endif()
endfunction()

foreach(layer IN LISTS order)
  file(GLOB ownHeaders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h)
  list(SORT ownHeaders)
  list(GET ownHeaders 0 own)
  try_include(${layer} "\"${own}\"")
  if(NOT ok)
    message(SEND_ERROR "app/src/${layer} cannot include its own ${own}:\n${log}")
  endif()
endforeach()

set(index 0)
list(LENGTH order count)
foreach(layer IN LISTS order)
  math(EXPR index "${index} + 1")
  if(index LESS count)
    list(SUBLIST order ${index} -1 above)
    foreach(upper IN LISTS above)
      file(GLOB upperHeaders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${upper}/*.h)
      list(SORT upperHeaders)
      list(GET upperHeaders 0 header)
      expect_refused(${layer} "\"${header}\"")
    endforeach()
  endif()
  if(layer IN_LIST widgetFree)
    expect_refused(${layer} "<QWidget>")
    expect_refused(${layer} "<quartzel/quartzel.h>")
  endif()
endforeach()
