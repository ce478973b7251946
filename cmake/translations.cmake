# The program's texts in other languages. translations/lamellator_LANG.ts are
# kept in the repository and rewritten only by the lamellator_lupdate target
# (cmake --build build --target lamellator_lupdate), never by a build; a build
# compiles them (lamellator_lrelease) and embeds them under :/i18n, so the
# program needs no installed file to speak the user's language.
#
# Debian's qt6-l10n-tools has lupdate and lrelease but not Qt's CMake package
# for them, so they are run here directly.

set(LAMELLATOR_LANGUAGES de fr es nl)

find_program(LAMELLATOR_LUPDATE NAMES lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
find_program(LAMELLATOR_LRELEASE NAMES lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
if(NOT LAMELLATOR_LRELEASE OR NOT LAMELLATOR_LUPDATE)
    message(FATAL_ERROR "Qt's lupdate and lrelease are missing: install qt6-l10n-tools (scripts/deps.sh).")
endif()

# The same options as scripts/check-translations.sh: no line numbers, so
# that an edit elsewhere in a file leaves the .ts as it is, and no entry of
# a text that has gone from the code.
set(lamellator_lupdate_commands)
foreach(language IN LISTS LAMELLATOR_LANGUAGES)
    list(APPEND lamellator_lupdate_commands
        COMMAND ${LAMELLATOR_LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h
                -source-language en -target-language ${language}
                ${PROJECT_SOURCE_DIR}/src -ts ${PROJECT_SOURCE_DIR}/translations/lamellator_${language}.ts)
endforeach()
add_custom_target(lamellator_lupdate ${lamellator_lupdate_commands}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Updating the texts of translations/*.ts from the sources"
    VERBATIM)

# Compiles the .ts files into .qm files and embeds them in `target` under
# :/i18n (lamellator_de.qm ...). Only finished translations are taken: an
# unfinished one shows the English text.
function(lamellator_add_translations target)
    set(qm_files)
    foreach(language IN LISTS LAMELLATOR_LANGUAGES)
        set(ts ${PROJECT_SOURCE_DIR}/translations/lamellator_${language}.ts)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/lamellator_${language}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${LAMELLATOR_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling translations/lamellator_${language}.ts"
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(lamellator_lrelease DEPENDS ${qm_files})
    add_dependencies(${target} lamellator_lrelease)
    qt_add_resources(${target} lamellator_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
        FILES ${qm_files})
endfunction()
