# Exact rationals from GMP's C++ classes, balls from Arb (on FLINT). Arb and FLINT are private to
# the layers that compute: no header that the window model or the view sees includes them.
find_path(ARB_INCLUDE_DIR arb.h REQUIRED)
find_library(ARB_LIBRARY flint-arb REQUIRED)
find_library(FLINT_LIBRARY flint REQUIRED)
find_library(GMPXX_LIBRARY gmpxx REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)

add_library(tamrix_arb INTERFACE)
target_include_directories(tamrix_arb SYSTEM INTERFACE ${ARB_INCLUDE_DIR})
target_link_libraries(tamrix_arb INTERFACE ${ARB_LIBRARY} ${FLINT_LIBRARY})

