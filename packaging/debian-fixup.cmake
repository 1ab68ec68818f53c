# Run by cpack once it has made the .deb files (CPACK_POST_BUILD_SCRIPTS), before it
# copies them out of its staging folder. For each package:
#   - removes the postinst and postrm that CPack writes on its own whenever a package
#     holds a library under /usr/lib, which only call ldconfig: the library package
#     activates dpkg's ldconfig trigger instead, and no package needs maintainer scripts;
#   - adds "Multi-Arch: same" to the library packages, a field CPack has no setting for;
#   - in the -dbgsym packages, writes md5sums with the paths inside the package (CPack
#     lists the paths of its staging folder) and points the doc folder at the one of the
#     package whose symbols they hold, as Debian's own debug packages do.
# Everything else in the package (files, md5sums, control fields) stays as CPack made it.

find_program(_dpkg_deb dpkg-deb REQUIRED)

if(NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
  message(WARNING "These packages install into ${CPACK_PACKAGING_INSTALL_PREFIX}, which Debian "
    "packages must not use; configure the build with -DCMAKE_INSTALL_PREFIX=/usr.")
endif()

# The only scripts CPack writes by itself; any other script is ours and stays.
set(_cpack_ldconfig_script "#!/bin/sh\n\nset -e\n\nif [ \"$1\" = \"configure\" ]; then\n\tldconfig\nfi\n")
set(_cpack_ldconfig_rm_script "#!/bin/sh\n\nset -e\n\nif [ \"$1\" = \"remove\" ]; then\n\tldconfig\nfi\n")

foreach(_deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _deb MATCHES "\\.d?deb$")
    continue()
  endif()
  get_filename_component(_name ${_deb} NAME_WE)
  set(_tree ${CPACK_TOPLEVEL_DIRECTORY}/debian-fixup/${_name})
  file(REMOVE_RECURSE ${_tree})
  file(MAKE_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}/debian-fixup)
  execute_process(COMMAND ${_dpkg_deb} --raw-extract ${_deb} ${_tree} COMMAND_ERROR_IS_FATAL ANY)

  set(_changed FALSE)
  foreach(_script postinst postrm)
    set(_path ${_tree}/DEBIAN/${_script})
    if(NOT EXISTS ${_path})
      continue()
    endif()
    file(READ ${_path} _text)
    if(_text STREQUAL _cpack_ldconfig_script OR _text STREQUAL _cpack_ldconfig_rm_script)
      file(REMOVE ${_path})
      set(_changed TRUE)
    else()
      message(FATAL_ERROR "${_name}: ${_script} is not the ldconfig call CPack writes:\n${_text}")
    endif()
  endforeach()

  file(STRINGS ${_tree}/DEBIAN/control _package REGEX "^Package: ")
  string(REPLACE "Package: " "" _package "${_package}")
  if(_package IN_LIST CPACK_BELVANE_MULTIARCH_SAME_PACKAGES)
    file(READ ${_tree}/DEBIAN/control _control)
    if(NOT _control MATCHES "(^|\n)Multi-Arch:")
      string(STRIP "${_control}" _control)
      file(WRITE ${_tree}/DEBIAN/control "${_control}\nMulti-Arch: same\n")
      set(_changed TRUE)
    endif()
  endif()

  if(_deb MATCHES "\\.ddeb$")
    file(STRINGS ${_tree}/DEBIAN/md5sums _sums)
    set(_fixed "")
    foreach(_sum IN LISTS _sums)
      # "<md5>  <staging folder>/<component>-dbgsym/usr/lib/debug/..." -> "<md5>  usr/lib/debug/..."
      string(REGEX REPLACE "^([0-9a-f]+  )/.*-dbgsym/(usr/.*)$" "\\1\\2" _sum "${_sum}")
      string(APPEND _fixed "${_sum}\n")
    endforeach()
    file(WRITE ${_tree}/DEBIAN/md5sums "${_fixed}")
    # Symbol files are data, not programs to run.
    file(GLOB_RECURSE _symbol_files ${_tree}/usr/lib/debug/*.debug)
    if(_symbol_files)
      file(CHMOD ${_symbol_files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
    string(REGEX REPLACE "-dbgsym$" "" _of "${_package}")
    file(MAKE_DIRECTORY ${_tree}/usr/share/doc)
    file(CREATE_LINK ${_of} ${_tree}/usr/share/doc/${_package} SYMBOLIC)
    set(_changed TRUE)
  endif()

  if(_changed)
    execute_process(COMMAND ${_dpkg_deb} --root-owner-group -Zxz --build ${_tree} ${_deb}
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Debian fix-up: ${_package}")
  endif()
  file(REMOVE_RECURSE ${_tree})
endforeach()
