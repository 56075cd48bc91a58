# vellary_plugin(NAME [OUTPUT_DIRECTORY dir] SOURCES ... [DEFINITIONS ...] [LIBRARIES ...])
#
# A plug-in DLL as the program loads it: NAME.dll (no "lib" prefix), its
# entry points exported under their plain names whatever the calling
# convention decorates, linked against the class library and the plug-in
# declarations only (plus the kits it names in LIBRARIES). The real plug-ins
# go to bin/plugin beside the program, which loads "plugin\" there; test
# plug-ins name a folder of their own.
function(vellary_plugin name)
    cmake_parse_arguments(PLUGIN "" "OUTPUT_DIRECTORY" "SOURCES;DEFINITIONS;LIBRARIES" ${ARGN})
    if(NOT PLUGIN_OUTPUT_DIRECTORY)
        set(PLUGIN_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/plugin)
    endif()
    add_library(${name} SHARED ${PLUGIN_SOURCES})
    target_link_libraries(${name} PRIVATE Framework PluginApi ${PLUGIN_LIBRARIES})
    target_compile_definitions(${name} PRIVATE VELLARY_PLUGIN_BUILD ${PLUGIN_DEFINITIONS})
    target_link_options(${name} PRIVATE -Wl,--kill-at)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
                          RUNTIME_OUTPUT_DIRECTORY ${PLUGIN_OUTPUT_DIRECTORY})
endfunction()
