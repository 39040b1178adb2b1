# `cmake --install`: the two programs, their libraries, a desktop entry and its icon.
include(GNUInstallDirs)

# The libraries are found relative to the programs, so any prefix will do.
set(private_libdir ${CMAKE_INSTALL_LIBDIR}/examora)
file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/examora)
set(programs examora examora-setup)
set(layers runtime foundation reports dravo outlook system exam)
set_target_properties(${programs} PROPERTIES INSTALL_RPATH $ORIGIN/${libdir_from_bindir})
set_target_properties(${layers} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS ${programs} ${layers} compound_file_writer LIBRARY DESTINATION ${private_libdir})

install(FILES resources/pictures/program.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME examora.svg)

# The entry names the program by its whole path, and --prefix can change that until the last moment.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  get_filename_component(bindir \"${CMAKE_INSTALL_BINDIR}\" ABSOLUTE BASE_DIR \"\${prefix}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/resources/examora.desktop.in\" \"${PROJECT_BINARY_DIR}/examora.desktop\")")
install(FILES ${PROJECT_BINARY_DIR}/examora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
