# The kinds of target the project is made of.

include(GoogleTest)

function(quorvel_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A precompiled header differs from one build to the next, so ccache keys on what went into it.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${Qt6_VERSION} ${Protobuf_VERSION} ${GTest_VERSION}")
endfunction()

set(common_headers
    <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional> <random> <set> <span> <string>
    <unordered_map> <variant> <vector>
    <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir> <QtCore/QHash> <QtCore/QJsonArray>
    <QtCore/QJsonObject> <QtCore/QObject> <QtCore/QPointer> <QtCore/QRect> <QtCore/QString> <QtCore/QUrl>
    <QtCore/QVariant> <QtGui/QColor> <QtGui/QImage>
    <google/protobuf/generated_enum_reflection.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/extension_set.h> <google/protobuf/message.h> <google/protobuf/repeated_field.h>)
quorvel_precompile(quorvel_pch ${common_headers})
quorvel_precompile(quorvel_test_pch ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(quorvel_test_pch PRIVATE GTest::gmock)

# quorvel_library(<folder> [PCH <target>] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Makes quorvel_<last name of the folder> out of every source below the folder but main.cpp. Its headers are included
# as "<folder>/Name.h" and can be reached only by linking the library, so an include against the layering fails.
function(quorvel_library folder)
    cmake_parse_arguments(arg "" "PCH" "PUBLIC;PRIVATE" ${ARGN})
    cmake_path(GET folder FILENAME name)
    set(target quorvel_${name})
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${directory} ${includes}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${includes})
        target_link_libraries(${target} INTERFACE ${arg_PUBLIC} ${arg_PRIVATE})
        return()
    endif()

    if(NOT arg_PCH)
        set(arg_PCH quorvel_pch)
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
endfunction()

# quorvel_tests(<folder> <libraries>...)
#
# Makes the program test_<last name of the folder> out of the folder's sources; that name is also the ctest label.
function(quorvel_tests folder)
    cmake_path(GET folder FILENAME name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE quorvel_test_main quorvel_resources ${ARGN})
    target_precompile_headers(test_${name} REUSE_FROM quorvel_test_pch)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()

# quorvel_embed(<target> <name> <prefix> <base directory> <files>...)
#
# Compiles files into a target, each as ":<prefix>/<its path below the base directory>".
function(quorvel_embed target name prefix base)
    if(NOT ARGN)
        return()
    endif()
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${stem}.cpp COMMAND Qt6::rcc --name ${name} --output ${stem}.cpp ${stem}.qrc
                       DEPENDS ${stem}.qrc ${ARGN} COMMENT "Embedding ${name}" VERBATIM)
    target_sources(${target} PRIVATE ${stem}.cpp)
endfunction()

# quorvel_schemas(<folder>)
#
# Compiles the folder's .proto files into its library. "wire/mail.proto" is included as "wire/mail.pb.h".
function(quorvel_schemas folder)
    set(generated ${PROJECT_BINARY_DIR}/schemas)
    file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.proto)
    list(TRANSFORM schemas REPLACE "(.*)\\.proto" "${generated}/\\1.pb.cc" OUTPUT_VARIABLE sources)
    list(TRANSFORM sources REPLACE "cc$" "h" OUTPUT_VARIABLE headers)
    file(MAKE_DIRECTORY ${generated})
    add_custom_command(OUTPUT ${sources} ${headers} COMMAND protobuf::protoc --cpp_out=${generated} ${schemas}
                       DEPENDS ${schemas} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       COMMENT "Compiling the schemas of ${folder}" VERBATIM)
    target_sources(quorvel_${folder} PRIVATE ${sources})
    target_include_directories(quorvel_${folder} PUBLIC ${generated})
endfunction()
