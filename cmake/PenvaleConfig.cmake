# find_package(Penvale) gives Penvale::Core.
# find_package(Penvale COMPONENTS UI) gives Penvale::UI too, and only that looks for Qt.

include(${CMAKE_CURRENT_LIST_DIR}/PenvaleCoreTargets.cmake)
set(Penvale_Core_FOUND TRUE)

if("UI" IN_LIST Penvale_FIND_COMPONENTS AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/PenvaleUITargets.cmake)
    find_package(Qt6 QUIET COMPONENTS Widgets)
    if(Qt6_FOUND)
        include(${CMAKE_CURRENT_LIST_DIR}/PenvaleUITargets.cmake)
        set(Penvale_UI_FOUND TRUE)
    endif()
endif()

foreach(_penvale_component IN LISTS Penvale_FIND_COMPONENTS)
    if(Penvale_FIND_REQUIRED_${_penvale_component} AND NOT Penvale_${_penvale_component}_FOUND)
        set(Penvale_FOUND FALSE)
        set(Penvale_NOT_FOUND_MESSAGE "Penvale::${_penvale_component} is not installed, or needs Qt 6 Widgets")
    endif()
endforeach()
