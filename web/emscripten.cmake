# Emscripten's settings for the whole core, before its folders are added: exceptions on (the core
# throws to stop and to check), link-time optimisation, and the header-only libraries from Debian
# the core and the binding include. Emscripten's sysroot has only its own C library and C++
# library, so those headers are copied beside the build, each by name: never the whole of
# /usr/include, whose other headers are for another system.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "VELMORAN_WEB builds with Emscripten: configure with emcmake cmake (see scripts/web.sh)")
endif()

set(VELMORAN_WEB_EXCEPTIONS -fwasm-exceptions)
add_compile_options(${VELMORAN_WEB_EXCEPTIONS} -flto)
add_link_options(${VELMORAN_WEB_EXCEPTIONS} -flto)

set(velmoran_debian_headers ${CMAKE_BINARY_DIR}/debian-headers)
file(GLOB velmoran_pcg_headers /usr/include/pcg_*.hpp)
if(NOT velmoran_pcg_headers OR NOT EXISTS /usr/include/rapidjson/writer.h)
    message(FATAL_ERROR "The web build needs libpcg-cpp-dev and rapidjson-dev (scripts/web.sh installs them)")
endif()
file(COPY ${velmoran_pcg_headers} /usr/include/rapidjson DESTINATION ${velmoran_debian_headers})
include_directories(SYSTEM ${velmoran_debian_headers})
