# Folders of the distribution's Qt that the control's plugins are installed into.

# quartzel_qt_folder(<var> <folder under qt6/> <description>): the cache setting <var>,
# by default lib/<multiarch>/qt6/<folder> (the layout of Debian's Qt), so that Qt finds
# what is installed there without more when the prefix is /usr. A relative folder is
# taken under the install prefix (also a prefix given only to cmake --install).
function(quartzel_qt_folder var folder description)
  if(CMAKE_LIBRARY_ARCHITECTURE)
    set(default "lib/${CMAKE_LIBRARY_ARCHITECTURE}/qt6/${folder}")
  else()
    set(default "${CMAKE_INSTALL_LIBDIR}/qt6/${folder}")
  endif()
  set(${var} "${default}" CACHE STRING "${description}")
endfunction()

# quartzel_install_plugin(<target> <folder> <component>): installs a plugin into <folder>
# with a search path relative to itself that finds the control library, so that the
# installed tree can move.
function(quartzel_install_plugin target folder component)
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE full)
  file(RELATIVE_PATH to_lib ${full} ${CMAKE_INSTALL_FULL_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
  install(TARGETS ${target} LIBRARY DESTINATION ${folder} COMPONENT ${component})
endfunction()
