# `make package`: the Debian package zel_VERSION_ARCH.deb, built by CPack's
# DEB generator from the install rules of the folders (the three programs,
# the texts, the examples, the manual pages and the guide). Its library
# dependencies are read off the programs by dpkg-shlibdeps; the fonts the
# programs open by name are named here, since no library link shows them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZEL developers <zel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "evaluation of hot and moderate working environments")
set(CPACK_PACKAGE_DESCRIPTION "PMV and PPD (ISO 7730), WBGT (ISO 7243), mean radiant temperature (ISO 7726)
and the heat strain of a standard worker (ISO 7933), simulated minute by
minute: an interactive program (zel), its heat-strain engine (zelcalc) and
its grapher (grafzel), with reports as text, PDF and CSV.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF and chart fonts (DejaVu) and the code page 437 console fonts of
# the screen, read from /usr/share/fonts and /usr/share/consolefonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, console-data, console-setup-linux")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
