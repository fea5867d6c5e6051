# nlohmann-json is headers alone, the same for every target. The WebAssembly
# compiler is given its folder only, never the build machine's /usr/include,
# whose C library headers are not the target's. Defined before the core's
# layers, which then take this target as it is.
if(NOT TARGET nlohmann_json::nlohmann_json AND EXISTS /usr/include/nlohmann/json.hpp)
    set(DEV_WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-headers)
    file(MAKE_DIRECTORY ${DEV_WEB_JSON_INCLUDE})
    file(CREATE_LINK /usr/include/nlohmann ${DEV_WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DEV_WEB_JSON_INCLUDE})
endif()
