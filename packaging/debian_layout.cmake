# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files, just before it packs them (CPACK_PRE_BUILD_SCRIPTS):
# Debian keeps games in /usr/games, and its binaries carry no compiler comment section,
# which strip leaves in place.
set(prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB programs ${prefix}/bin/*)
if(NOT programs)
  message(FATAL_ERROR "no programs staged in ${prefix}/bin")
endif()
file(MAKE_DIRECTORY ${prefix}/games)
foreach(program ${programs})
  get_filename_component(name ${program} NAME)
  file(RENAME ${program} ${prefix}/games/${name})
  execute_process(COMMAND ${CPACK_REVERSI_OBJCOPY} --remove-section=.comment
                          ${prefix}/games/${name} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy could not remove the comment section of ${name}")
  endif()
endforeach()
file(GLOB left ${prefix}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${prefix}/bin)
endif()
