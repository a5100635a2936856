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
pkg_check_modules(HYPERSCAN REQUIRED IMPORTED_TARGET libhs)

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
  PkgConfig::HYPERSCAN
  Threads::Threads
)
