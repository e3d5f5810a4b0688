# Warnings are errors in our own code; third-party headers come in as system includes.
function(korvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
                         -Wno-missing-field-initializers -Werror)
endfunction()
