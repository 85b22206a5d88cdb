# The Debian package, made by CPack from the install rules:
#   bash scripts/package.sh      (a Release build with Debian's hardening flags)
# Name selvar, version the project version, dependencies on shared libraries
# computed by dpkg-shlibdeps, and those the program loads at run time named
# here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME selvar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Selvar developers")
set(CPACK_PACKAGE_CONTACT "The Selvar developers <${SELVAR_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "co-longitude, phases, moonrise and moonset for Moon observers")
set(CPACK_PACKAGE_DESCRIPTION
    "Selvar is a small desktop tool for observers and imagers of the Moon. For a
chosen local date and time it shows the Sun's selenographic co-longitude and
the longitudes of the sunrise and sunset terminators, the Universal Time they
refer to, the Moon's phase and the month's principal phases in local time,
moonrise and moonset at the observer's place, and the Moon's right ascension
and declination.

The command selvar-report prints the same figures on the terminal, for
scripts and machines without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SELVAR_WEB_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's platform
# plugins (the window on X11 and Wayland) and the time-zone database behind
# QTimeZone. The window's layout is measured in Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
