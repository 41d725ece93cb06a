cmake_minimum_required(VERSION 3.25)
# Fails when a source file of the program includes a header from a folder that its own folder may
# not use. Run with -DSOURCE_DIR=<project root>.
#
# The program is built in layers: a folder may include its own headers and those of the folders
# listed for it below, and nothing else of the project. The lowest layers need no window; each
# window folder knows only the controls and data that it shows. Tests, tools and benchmarks stand
# outside the program and may include any of it.

set(allowed_common "")
set(allowed_data common listgrid)
set(allowed_lookup common data)
set(allowed_platform common)
set(allowed_typing common data platform)
set(allowed_listgrid common platform typing)
set(allowed_chart common data platform typing)
set(allowed_linktext common data lookup platform typing chart)
set(allowed_dialogs common data platform linktext)
set(allowed_panels common data lookup platform typing listgrid chart dialogs)
set(allowed_resources common data platform)
set(allowed_mainwindow common data lookup platform typing listgrid chart linktext dialogs panels resources)
set(allowed_app common data lookup platform typing listgrid chart linktext dialogs panels resources mainwindow)

set(layers common data lookup platform typing listgrid chart linktext dialogs panels resources mainwindow app)

set(failures "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.inc")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" target "${line}")
            if(target STREQUAL layer OR NOT target IN_LIST layers)
                continue()
            endif()
            if(NOT target IN_LIST allowed_${layer})
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                string(STRIP "${line}" line)
                list(APPEND failures "${name}: ${layer}/ may not include ${target}/ (${line})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "Includes against the layering:\n${report}\n"
                        "The allowed includes of each folder are listed in tests/layout/check-layering.cmake.")
endif()
message(STATUS "Every include follows the layering.")
