# Install rules of the programs (GNUInstallDirs: bin, share/man/man1).
include(GNUInstallDirs)

find_program(SELVAR_HELP2MAN help2man)
if(NOT SELVAR_HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
    message(WARNING "help2man (Debian package help2man) was not found: the man pages are "
                    "not made. scripts/install-deps.sh installs it.")
endif()

# selvar_install_program(TARGET "what it does"): installs the program in bin
# and its man page in man1, made at build time by help2man from the
# program's own --help and --version, so that the page follows the options.
# "what it does" is the page's NAME line, after "TARGET - ".
function(selvar_install_program target description)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(NOT SELVAR_HELP2MAN OR CMAKE_CROSSCOMPILING)
        return()
    endif()
    set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        # The sanitizers of the test build have nothing to say about --help.
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                ${SELVAR_HELP2MAN} --no-info --section=1 --name=${description}
                --output=${page} $<TARGET_FILE:${target}>
        COMMAND gzip -9nf ${page}
        DEPENDS ${target}
        COMMENT "Writing the man page of ${target}"
        VERBATIM)
    add_custom_target(${target}_man_page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
