# `cmake --install <build> --prefix <prefix>`: the programs as a desktop program.
#
# The programs find each other and their plug-ins from their own folder: Kinemora starts the Pressrun beside
# it, the updater copies the relaunch beside it, and both programs read plug-ins from the folder's
# "../PlugIns". So the four programs share one folder of their own, <prefix>/lib/kinemora/bin, with the
# plug-in folder <prefix>/lib/kinemora/PlugIns beside it, and <prefix>/bin holds links to the three
# programs (a program started through a link still sees the folder it lies in). The desktop entry, the
# icon and the document type go where the desktop looks for them under <prefix>/share.
set(KINEMORA_INSTALL_FOLDER lib/kinemora)
set(KINEMORA_INSTALL_PROGRAMS ${KINEMORA_INSTALL_FOLDER}/bin)
set(KINEMORA_INSTALL_PLUGINS ${KINEMORA_INSTALL_FOLDER}/PlugIns)

set(kinemora_installed_programs "")
foreach(program Kinemora Pressrun Tunesift relaunch)
    if(TARGET ${program})
        list(APPEND kinemora_installed_programs ${program})
    endif()
endforeach()
if(NOT kinemora_installed_programs)
    return()
endif()
install(TARGETS ${kinemora_installed_programs} RUNTIME DESTINATION ${KINEMORA_INSTALL_PROGRAMS})
# The plug-in folder the programs read; the built-in effects are compiled in, so it starts empty.
install(DIRECTORY DESTINATION ${KINEMORA_INSTALL_PLUGINS})

# The links in <prefix>/bin, made at install time so that --prefix and DESTDIR are those of the install.
foreach(program Kinemora Pressrun Tunesift)
    if(TARGET ${program})
        install(CODE "
            set(kinemora_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
            file(MAKE_DIRECTORY \"\${kinemora_bin}\")
            file(CREATE_LINK ../${KINEMORA_INSTALL_PROGRAMS}/${program} \"\${kinemora_bin}/${program}\" SYMBOLIC)
            message(STATUS \"Installing: \${kinemora_bin}/${program} -> ../${KINEMORA_INSTALL_PROGRAMS}/${program}\")")
    endif()
endforeach()

if(TARGET Kinemora)
    set(kinemora_desktop ${PROJECT_SOURCE_DIR}/Kinemora/Desktop)
    # The entry starts the program by its installed path, so a prefix outside PATH works from the menu.
    install(CODE "
        set(KINEMORA_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/Kinemora\")
        set(kinemora_entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/kinemora.desktop\")
        configure_file(\"${kinemora_desktop}/kinemora.desktop.in\" \"\${kinemora_entry}\" @ONLY)
        message(STATUS \"Installing: \${kinemora_entry}\")")
    install(FILES ${kinemora_desktop}/kinemora-mime.xml DESTINATION share/mime/packages RENAME kinemora.xml)
    # The program's icon is the about box's logo (scripts/make-program-icons.py).
    install(FILES ${PROJECT_SOURCE_DIR}/Kinemora/Resources/images/logo.png
            DESTINATION share/icons/hicolor/96x96/apps RENAME kinemora.png)
endif()
