include(CMakePackageConfigHelpers)

set(packageFolder ${CMAKE_INSTALL_LIBDIR}/cmake/Penvale)
set(stagingFolder ${PROJECT_BINARY_DIR}/package)

# penvale_install_library(<Name> <description> [<pkg-config package>...])
#
# Installs Penvale::<Name> with its CMake targets and pkg-config file as the component <Name>.
function(penvale_install_library name description)
    set_target_properties(Penvale${name} PROPERTIES INSTALL_RPATH $ORIGIN)
    install(TARGETS Penvale${name} EXPORT Penvale${name}Targets COMPONENT ${name})
    install(EXPORT Penvale${name}Targets NAMESPACE Penvale:: DESTINATION ${packageFolder} COMPONENT ${name})

    # Relative to the file itself, so that it holds under whatever prefix `cmake --install` is given.
    file(RELATIVE_PATH includeFromLib ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
    list(JOIN ARGN ", " requires)
    string(TOLOWER penvale-${name}.pc file)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/penvale.pc.in ${stagingFolder}/${file} @ONLY)
    install(FILES ${stagingFolder}/${file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT ${name})
endfunction()

penvale_install_library(Core "${PROJECT_DESCRIPTION}")
install(DIRECTORY include/penvale TYPE INCLUDE COMPONENT Core PATTERN ui EXCLUDE)

if(TARGET PenvaleUI)
    penvale_install_library(UI "${PROJECT_DESCRIPTION}: the screens" "penvale-core = ${PROJECT_VERSION}" Qt6Widgets)
    install(DIRECTORY include/penvale/ui DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/penvale COMPONENT UI)
endif()

write_basic_package_version_file(${stagingFolder}/PenvaleConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/PenvaleConfig.cmake ${stagingFolder}/PenvaleConfigVersion.cmake
    DESTINATION ${packageFolder}
    COMPONENT Core)
