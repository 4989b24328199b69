# What a test program that uses the match fixture (tests/support/match/MatchFixture.h) needs: the content
# folder, the content set's converted tables and the official levels as the build writes them.
function(vantrel_match_fixture target)
    add_dependencies(${target} vantrel_content_assets vantrel_content_levels)
    target_compile_definitions(${target} PRIVATE
        VANTREL_BUILT_LEVELS="${CMAKE_BINARY_DIR}/content/levels")
endfunction()
