# How a folder becomes a target. A folder's CMakeLists.txt names it and what it links; its files are found.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For targets that have no source file of their own.\n")

# Precompiles <header> once, for every target that calls target_precompile_headers(... REUSE_FROM <name>).
function(dodorav_precompiled_header name header)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

dodorav_precompiled_header(dodorav_pch ${CMAKE_CURRENT_LIST_DIR}/precompiled.h
                           Qt6::Qml QCoro6::Coro nlohmann_json::nlohmann_json)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(dodorav_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        # A library may link one that is added after it, so the names of the QML modules are collected first.
        foreach(list IN LISTS lists)
            file(READ ${list} text)
            if(text MATCHES "dodorav_library\\(([a-z_]+)[ \n]+QML ([A-Za-z.]+)")
                set(DODORAV_QML_URI_OF_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
            endif()
        endforeach()
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# The C++ files of the current folder and its subfolders, but for a program's main.cpp.
function(dodorav_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    set(${result} ${sources} PARENT_SCOPE)

    # AUTOMOC watches only the files that it has already seen, and would miss a new header.
    string(MAKE_C_IDENTIFIER "DODORAV_SOURCES${CMAKE_CURRENT_SOURCE_DIR}" seen)
    if(NOT "${sources}" STREQUAL "${${seen}}")
        set(${seen} "${sources}" CACHE INTERNAL "")
        file(GLOB stamps ${CMAKE_CURRENT_BINARY_DIR}/*_autogen/timestamp)
        if(stamps)
            file(REMOVE ${stamps})
        endif()
    endif()
endfunction()

# dodorav_library(<name> [QML <uri>] [PCH <target>] [LINK <library>...])
#
# Makes the static library <name> of the current folder. With QML it is also that QML module, holding the
# folder's QML_ELEMENT classes and .qml files; whoever links the library gets the module.
function(dodorav_library name)
    cmake_parse_arguments(arg "" "QML;PCH" "LINK" ${ARGN})
    if(NOT arg_PCH)
        set(arg_PCH dodorav_pch)
    endif()

    dodorav_sources(sources)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})

    if(arg_QML)
        _dodorav_qml_module(${name} ${arg_QML} "${sources}" "${arg_LINK}")
    endif()
endfunction()

function(_dodorav_qml_module name uri sources links)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        # Subfolders only tidy the source tree: inside the module all files are siblings.
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${folder})
    endforeach()

    # qmllint finds the C++ types of other modules through these.
    set(dependencies QtQuick)
    foreach(link IN LISTS links)
        list(APPEND dependencies ${DODORAV_QML_URI_OF_${link}})
    endforeach()
    target_link_libraries(${name} PUBLIC Qt6::Quick)
    qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${qml_files}
                      DEPENDENCIES ${dependencies} NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN)

    # Nothing refers to the registration of the module's types, so the linker has to be told to keep it.
    string(REPLACE "." "_" registration "qml_register_types_${uri}")
    if(MSVC)
        target_link_options(${name} INTERFACE "/INCLUDE:?${registration}@@YAXXZ")
    else()
        string(LENGTH ${registration} length)
        target_link_options(${name} INTERFACE "LINKER:-u,_Z${length}${registration}v")
    endif()
endfunction()

# dodorav_program(<name> LINK <library>...): the program of the current folder's main.cpp.
function(dodorav_program name)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM dodorav_pch)
endfunction()
