# Compiles the pictures, the help and the icon font into `target`, so that the program needs no files beside it.
function(add_resources target)
  set_target_properties(${target} PROPERTIES AUTORCC ON)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/resources/pictures/pictures.qrc
                                   ${PROJECT_SOURCE_DIR}/resources/help/help.qrc)

  find_file(ICON_FONT fontawesome-webfont.ttf PATHS /usr/share/fonts/truetype/font-awesome REQUIRED)
  set_source_files_properties(${ICON_FONT} PROPERTIES QT_RESOURCE_ALIAS icons.ttf)
  qt_add_resources(${target} icon_font PREFIX /fonts FILES ${ICON_FONT})
endfunction()
