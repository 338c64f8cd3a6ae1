add_library(vorn_base INTERFACE)
target_include_directories(vorn_base INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(vorn_base INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(vorn_base INTERFACE fmt::fmt glm::glm)

# A precompiled header that many targets share.
function(vorn_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE vorn_base ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(VORN_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
set(VORN_COMPONENT_HEADERS ${VORN_STANDARD_HEADERS} "${PROJECT_SOURCE_DIR}/src/engine/scene/component.h")
vorn_add_precompiled_header(pch_standard HEADERS ${VORN_STANDARD_HEADERS})
vorn_add_precompiled_header(pch_component HEADERS ${VORN_COMPONENT_HEADERS})

# A static library of all the sources below a folder. USES are our own libraries, LIBRARIES the system's, which stay
# private. A source that includes from a library its target does not use fails to link in that target's tests.
function(vorn_add_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "PCH" "USES;LIBRARIES")
    if(NOT ARG_PCH)
        set(ARG_PCH pch_component)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE vorn_base ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC vorn_base ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()
