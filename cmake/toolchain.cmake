add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# g++ 12 raises these inside the standard library on correct code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overread
                    -Wno-stringop-overflow)
# One seed gives one run, whatever the optimiser and the processor.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

if(KELVARO_DEVELOPMENT)
    add_compile_definitions(KELVARO_DEVELOPMENT)
endif()

if(KELVARO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# With relative paths and these allowances, all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(common_headers OBJECT cmake/empty.cpp)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
