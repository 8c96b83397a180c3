# penvale_add_library(<Name>)
#
# Declares the shared library Penvale::<Name>. Its code comes from the layers that are added to it.
function(penvale_add_library name)
    set(target Penvale${name})
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    add_library(${target} SHARED)
    add_library(Penvale::${name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        LINK_DEPENDS ${exports}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports})
endfunction()

# penvale_add_layer(<name> OF <Core|UI> SOURCES <file>... [LIBRARIES <target>...])
#
# Makes the current folder the target penvale_<name> and links it into one of the two libraries.
function(penvale_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OF" "SOURCES;LIBRARIES")
    set(target penvale_${name})
    add_library(${target} OBJECT ${arg_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    target_link_libraries(Penvale${arg_OF} PRIVATE $<BUILD_INTERFACE:${target}>)
endfunction()
