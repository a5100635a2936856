# Third-party libraries, all from Debian packages that setup.sh installs. They are linked PUBLIC to
# vx_core, so any target of ours can use any of them. Their headers live under /usr/include and so
# are system headers: their warnings do not trip our -Werror.
find_package(Threads REQUIRED)
find_package(simdjson REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(date REQUIRED CONFIG)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)

# The pattern engine's library, from whichever of the two packages that ship it is installed (the
# older one exists for amd64 alone; its portable fork, with the same API, for every architecture).
# Linked from its archive: the rule database the build embeds is made by the engine's own code,
# and only the same code reads it, so a shared library of another version beside the program
# would refuse every database the build made. Another installation is found through
# CMAKE_PREFIX_PATH, before the system's.
find_path(VX_HS_INCLUDE_DIR hs/hs.h)
find_library(VX_HS_ARCHIVE NAMES libhs.a)
if(NOT VX_HS_INCLUDE_DIR OR NOT VX_HS_ARCHIVE)
  message(FATAL_ERROR "The pattern engine's headers and archive (hs/hs.h, libhs.a) are missing: "
                      "./setup.sh installs them (libhyperscan-dev or libvectorscan-dev)")
endif()
add_library(vx_hs STATIC IMPORTED)
set_target_properties(vx_hs PROPERTIES
  IMPORTED_LOCATION "${VX_HS_ARCHIVE}"
  INTERFACE_INCLUDE_DIRECTORIES "${VX_HS_INCLUDE_DIR}"
  # The archive is C++ inside and uses the maths library; the compiler's driver adds the former.
  INTERFACE_LINK_LIBRARIES m)

set(VX_THIRD_PARTY
  simdjson::simdjson
  fmt::fmt
  nlohmann_json::nlohmann_json
  date::date
  ICU::uc ICU::i18n
  CURL::libcurl
  PkgConfig::RE2
  PkgConfig::GUMBO
  PkgConfig::HUNSPELL
  vx_hs
  Threads::Threads
)
