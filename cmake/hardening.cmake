# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening flags Debian builds its packages with (what dpkg-buildflags gives): stack
# protector, fortified libc calls, a read-only relocation table bound at start, and a
# position-independent executable. On by default, so the player's build and the package
# have them; the sanitizer and fuzzer builds instrument the code themselves and go without.
option(REVERSI_HARDEN "Build with Debian's hardening flags" ON)

if(REVERSI_HARDEN AND NOT REVERSI_SANITIZE AND NOT REVERSI_BUILD_FUZZERS)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # Fortified calls need an optimised build; a compiler may define the macro already.
  set(reversi_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options("$<${reversi_optimised}:-U_FORTIFY_SOURCE>"
                      "$<${reversi_optimised}:-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
