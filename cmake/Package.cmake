# `cpack`: the Debian package torvane-quillon_VERSION_ARCH.deb (scripts/package.sh builds it).
# Its dependencies are computed from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvane-quillon)
set(CPACK_PACKAGE_VENDOR "Torvane")
set(CPACK_PACKAGE_CONTACT "Torvane Quillon maintainers <quillon@torvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "engine data from a diagnostic scanner, for drag racing")
set(CPACK_PACKAGE_DESCRIPTION
    "A hand-held diagnostic scanner records up to 60 frames of engine data\n"
    "around a pass and prints them over its serial printer port. Torvane\n"
    "Quillon captures that printout, turns it into a run table, computes\n"
    "boost pressure and injector duty cycle, shows the table in a grid and\n"
    "saves it with the run's notes as a CSV run log. quillon-convert does\n"
    "the same without a window, quillon-logbook prints the logbook of a\n"
    "folder of run logs as CSV, and quillon-scanner-sim plays a printout\n"
    "over a pseudo-terminal for trying it without a scanner.")
# The pieces above are one text.
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.torvane.com/quillon")
set(CPACK_STRIP_FILES ON)
include(CPack)
