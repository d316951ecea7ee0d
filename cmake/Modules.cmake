# pulsara_add_module(<folder> [USES <target>...] [PRIVATE_USES <target>...])
#
# Makes the calling folder of src/ one static library, and the QML module Pulsara.<Folder>, out of
# all its sources and layouts. A program gets every module by linking `all_modules`.

add_library(all_modules INTERFACE)
set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

function(pulsara_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES;PRIVATE_USES")
    string(SUBSTRING ${name} 0 1 initial)
    string(SUBSTRING ${name} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    set(title ${initial}${rest})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${name} PUBLIC common ${module_USES} PRIVATE ${module_PRIVATE_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    # On its own, moc runs again only for files that it already knows, and would miss a new header.
    if(NOT "${sources}" STREQUAL "${${name}_known_sources}")
        set(${name}_known_sources "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${name} PRIVATE ${folders})

    # qmllint finds a type's base classes only in the modules that are named as dependencies.
    set(dependencies QtQuick)
    foreach(used IN LISTS module_USES)
        get_target_property(uri ${used} QT_QML_MODULE_URI)
        if(uri)
            get_target_property(inherited ${used} PULSARA_QML_DEPENDENCIES)
            list(APPEND dependencies ${uri} ${inherited})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dependencies)
    set_target_properties(${name} PROPERTIES PULSARA_QML_DEPENDENCIES "${dependencies}")

    qt_add_qml_module(${name} URI Pulsara.${title} VERSION 1.0 RESOURCE_PREFIX / DEPENDENCIES ${dependencies}
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY} QML_FILES ${layouts})

    file(CONFIGURE OUTPUT Import${title}.cpp CONTENT
        "#include <QtQml/qqmlextensionplugin.h>\nQ_IMPORT_QML_PLUGIN(Pulsara_${title}Plugin)\n")
    add_library(${name}_import OBJECT ${CMAKE_CURRENT_BINARY_DIR}/Import${title}.cpp)
    target_link_libraries(${name}_import PRIVATE common)
    target_precompile_headers(${name}_import REUSE_FROM precompiled)
    target_link_libraries(all_modules INTERFACE $<TARGET_OBJECTS:${name}_import> ${name}plugin ${name})
endfunction()
