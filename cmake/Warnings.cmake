add_library(tp_warnings INTERFACE)
target_compile_options(tp_warnings INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough)
# g++ 12 reports impossible overlaps inside std::string at -O2 and above (a known
# false positive of its -Wrestrict); it would fail release builds of correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(tp_warnings INTERFACE -Wno-restrict)
endif()
if(TP_WERROR)
  target_compile_options(tp_warnings INTERFACE -Werror)
endif()

if(TP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
