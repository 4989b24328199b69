# What a test program that uses the match fixture (tests/support/match/MatchFixture.h) needs: the content
# folder, the content set's converted tables and the official levels as the build writes them, and the
# start-up registrations the fixture loads the shipped prefabs with (in the flavour of the game library the
# program links).
function(vantrel_match_fixture target)
    add_dependencies(${target} vantrel_content_assets vantrel_content_levels)
    target_compile_definitions(${target} PRIVATE
        VANTREL_BUILT_LEVELS="${CMAKE_BINARY_DIR}/content/levels")
    get_target_property(linked ${target} LINK_LIBRARIES)
    if(vantrel_game_headless IN_LIST linked)
        target_link_libraries(${target} PRIVATE vantrel_startup_headless)
    else()
        target_link_libraries(${target} PRIVATE vantrel_startup)
    endif()
endfunction()
