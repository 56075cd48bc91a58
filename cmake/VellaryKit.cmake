# vellary_kit(NAME FOLDER [LIBRARIES ...])
#
# One kit: a static library of the sources in FOLDER/src, its public headers in
# FOLDER/include, linked against the class library and the LIBRARIES it names.
function(vellary_kit name folder)
    cmake_parse_arguments(KIT "" "" "LIBRARIES" ${ARGN})
    file(GLOB kit_sources CONFIGURE_DEPENDS ${folder}/src/*.cpp)
    add_library(${name} STATIC ${kit_sources})
    target_include_directories(${name} PUBLIC ${folder}/include)
    target_link_libraries(${name} PUBLIC Framework ${KIT_LIBRARIES})
endfunction()
