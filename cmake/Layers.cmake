# Targets made from folders. Sources are globbed, so adding a file edits no list.

# kavlo_add_library(NAME [SHARED] SOURCES files... USES targets...)
# A static library, or a shared one, or, when there is nothing to compile, a target that only passes on what it uses.
function(kavlo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SHARED" "" "SOURCES;USES")
    if(ARG_SOURCES)
        if(ARG_SHARED)
            add_library(${name} SHARED ${ARG_SOURCES})
        else()
            add_library(${name} STATIC ${ARG_SOURCES})
        endif()
        target_link_libraries(${name} PUBLIC ${ARG_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
    endif()
endfunction()

# kavlo_add_layer(NAME FOLDER [USES targets...] [FLAT [ALSO subfolder]] [ONLY pattern] [EXCEPT file])
# A library of the sources below FOLDER; FLAT leaves out its subfolders but the one named ALSO. With
# KAVLO_SHARED_LAYERS it is a shared library, which the programs that link it share in place of a copy each.
function(kavlo_add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "FLAT" "ONLY;EXCEPT;ALSO" "USES")
    set(root ${PROJECT_SOURCE_DIR}/${folder})
    if(ARG_ONLY)
        file(GLOB sources CONFIGURE_DEPENDS ${root}/${ARG_ONLY})
    elseif(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${root}/*.cpp)
        if(ARG_ALSO)
            file(GLOB also CONFIGURE_DEPENDS ${root}/${ARG_ALSO}/*.cpp)
            list(APPEND sources ${also})
        endif()
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
    endif()
    list(REMOVE_ITEM sources ${root}/${ARG_EXCEPT})

    if(KAVLO_SHARED_LAYERS)
        set(shared SHARED)
    endif()
    kavlo_add_library(${name} ${shared} SOURCES ${sources} USES ${ARG_USES})
    if(sources)
        set_property(GLOBAL APPEND PROPERTY KAVLO_LAYERS ${name})
    endif()
endfunction()

# kavlo_add_module(NAME EXPORTS version-script DEFINITIONS module-definition-file SOURCES files...)
# The loadable library, of all the layers added so far. They are linked whole, so that a missing definition fails the
# build and not the load. Its own copy of the C++ runtime and the version script keep its operator new to itself. A DLL
# exports what its module definition file names, at the ordinals given there, and nothing else.
function(kavlo_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXPORTS;DEFINITIONS" "SOURCES")
    get_property(layers GLOBAL PROPERTY KAVLO_LAYERS)

    add_library(${name} MODULE ${ARG_SOURCES})
    foreach(layer IN LISTS layers)
        target_sources(${name} PRIVATE $<TARGET_OBJECTS:${layer}>)
    endforeach()
    if(WIN32)
        set(definitions ${PROJECT_SOURCE_DIR}/${ARG_DEFINITIONS})
        set_target_properties(${name} PROPERTIES PREFIX "" LINK_DEPENDS ${definitions})
        # The DLL needs only the system's DLLs.
        target_link_options(${name} PRIVATE ${definitions} -static -static-libgcc -static-libstdc++)
        # Its debug information goes into NAME.dll.debug beside it, which a debugger finds by the link left in the DLL.
        set(dll $<TARGET_FILE:${name}>)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${dll} ${dll}.debug
            COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=${dll}.debug ${dll}
            VERBATIM)
    else()
        set(exports ${PROJECT_SOURCE_DIR}/${ARG_EXPORTS})
        target_link_options(${name} PRIVATE -static-libstdc++ LINKER:--version-script=${exports} LINKER:-z,defs)
        set_property(TARGET ${name} PROPERTY LINK_DEPENDS ${exports})
    endif()
endfunction()
