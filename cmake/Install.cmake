# `cmake --install`: the programs, the desktop entry with its icon and AppStream metadata, the man
# pages and the documents. Paths come from GNUInstallDirs, so CMAKE_INSTALL_PREFIX and DESTDIR
# hold. Included after the targets exist.
install(TARGETS quillon-convert quillon-logbook quillon-scanner-sim
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(quillon_manuals quillon-convert quillon-logbook quillon-scanner-sim)

if(QUILLON_BUILD_UI)
  install(TARGETS quillon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS quillon-parts LIBRARY
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/${QUILLON_LATER_PARTS_DIR})
  list(APPEND quillon_manuals quillon)
  set(desktop ${PROJECT_SOURCE_DIR}/desktop)
  install(FILES ${desktop}/com.torvane.quillon.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/com.torvane.quillon.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${desktop}/icons/com.torvane.quillon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 32 48 256)
    install(FILES ${desktop}/icons/${size}x${size}/com.torvane.quillon.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The man pages carry the version the project sets.
foreach(manual IN LISTS quillon_manuals)
  configure_file(${PROJECT_SOURCE_DIR}/man/${manual}.1.in ${PROJECT_BINARY_DIR}/man/${manual}.1
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/man/${manual}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(FILES README.md samples/run-printout.txt samples/run-log.csv samples/notes.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
