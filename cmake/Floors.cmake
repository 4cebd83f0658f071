# A floor is one static library built from every source under its folders of src/.
# Sources are found by glob so that adding a file needs no edit here; the build is batched
# (unity) and uses a precompiled header of the standard library, unless ORVEL_UNITY is off (the
# static analysis wants one entry per source file).
function(orvel_floor name)
    cmake_parse_arguments(F "" "" "DIRS;DEPENDS" ${ARGN})
    if(NOT F_DIRS)
        set(F_DIRS ${name})
    endif()
    set(sources)
    foreach(dir ${F_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        set(stub ${CMAKE_BINARY_DIR}/floor_${name}.cpp)
        file(WRITE ${stub} "// The ${name} floor has no sources yet.\n")
        set(sources ${stub})
    endif()
    add_library(orvel_${name} STATIC ${sources})
    target_include_directories(orvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(orvel_${name} PUBLIC ${F_DEPENDS})
    if(ORVEL_UNITY)
        set_target_properties(orvel_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
        target_precompile_headers(orvel_${name} PRIVATE <string> <vector> <memory> <functional> <unordered_map>
                                                      <map> <optional> <algorithm> <cstdint> <string_view>)
    endif()
endfunction()
