# The sources below the given folders, into `result`.
function(pearl_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# pearl_layer(NAME [WHOLE] FOLDERS folder... USES layer...): a library of those folders, standing on the layers it uses.
# With WHOLE, programs get all of it, also the files that nothing refers to because their classes register themselves.
function(pearl_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "WHOLE" "" "FOLDERS;USES")
    pearl_sources(sources ${layer_FOLDERS})
    if(layer_WHOLE)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}-whole>)
        set(name ${name}-whole)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
